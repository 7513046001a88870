/*
 * Decides which tutorial a level play gets and when it goes. Two tables turn a level index into a
 * tip, one for the time after Ready-Go and one for the end of the first turn; tips of the second
 * kind are shown once, by a stored flag. The guides are built on demand as children of the HUD's
 * layer and held weakly, while `Gates` tells the rest of the HUD what is open. Touches, the back
 * key and the board's notices are passed on to the guide that exists.
 */
#include "level/hud/guides/guides.h"

#include <map>

#include "core/java/bridge.h"
#include "core/screen.h"
#include "level/hud/hud_parts.h"

using namespace engine;

namespace {

constexpr ResourceId sameColourLayout{1381}, sameColourFigure{508};
constexpr Frames sameColourOpening{0, 38}, sameColourIdle{40, 174}, sameColourClosing{215, 223};
// Point 13 follows the 12 that the swap tip sends when it opens.
constexpr int guideZ = 21, sameColourZ = 5, swapLevel = 2, blueLevel = 14, swappedFunnelPoint = 13;
constexpr int pairLevel = 9, trioLevel = 16;
constexpr float touchCloseSeconds = 1.f / 3, sameColourSeconds = 3;
constexpr BoolKeys tipNotSeen{"bShowTipsGuide_%d", true};

using Tip = ShowTipsGuideType;
/// By level index; any other level has the general tip. Ready-Go opens only those of levels 2, 5, 8, 11 and 15.
const std::map<int, Tip> tipsAtStart{
    {swapLevel, Tip::swap},  {3, Tip::wallBounce},    {5, Tip::goodCover},     {6, Tip::redLantern}, {8, Tip::starWall},
    {11, Tip::colourBubble}, {15, Tip::boardLantern}, {18, Tip::fourLanterns}, {71, Tip::badCover},
};
const std::map<int, Tip> tipsAfterFirstTurn{
    {7, Tip::greenLantern}, {9, Tip::lanternPair},    {blueLevel, Tip::blueLantern},
    {16, Tip::lanternTrio}, {17, Tip::yellowLantern}, {60, Tip::questionMark},
};

}  // namespace

bool Guides::tipIsDue(int levelIndex) {
    return tipsAfterFirstTurn.contains(levelIndex) && tipNotSeen(levelIndex).get();
}

// Drops the guides without touching `Gates`, so the caller has to clear the flags itself, as
// `initData` does.
void Guides::reset() {
    if (tips_) tips_->removeFromParent();
    if (playGuide_) playGuide_->removeFromParent();
    if (sameColour_) sameColour_->removeFromParent();
    tips_ = {};
    playGuide_ = {};
    sameColour_ = {};
}

TipsGuide& Guides::getTipsGuideIf() {
    if (!tips_) tips_ = hud_.layer.addChild(make<TipsGuide>(hud_), guideZ);
    return *tips_;
}

void Guides::showTipsDisturbImageLayer() {
    const auto tip = tipsAtStart.find(hud_.play.levelIndex);
    showTipsInterviewLayer(tip != tipsAtStart.end() ? tip->second : Tip::anyLevel);
}

void Guides::ShowPlatformTyped() {
    const int level = hud_.play.levelIndex;
    if (!tipIsDue(level)) return;
    // Cleared before the tip opens, so a replay of the level finds nothing due.
    tipNotSeen(level).set(false);
    // This level must have a blue lantern: the result of the search is used as it is.
    if (level == blueLevel) hud_.lanterns.find(BubbleType::blue)->slot.tipPending = true;
    showTipsInterviewLayer(tipsAfterFirstTurn.at(level));
}

void Guides::showViableGuideIlIntroLayer() {
    const auto type = PlayGuide::typeFor(hud_.play.levelIndex);
    if (type && !hud_.gates.playGuideShowing) playGuide_ = hud_.layer.addChild(make<PlayGuide>(hud_, *type), guideZ);
}

void Guides::closeTips() {
    if (!tips_) return;
    // Has to come first, because it plays nothing once `BookkeepingTipsArrow` has cleared
    // `tipsShowing`.
    tips_->closeAmericanGuideAni();
    tips_->BookkeepingTipsArrow();
}

void Guides::FileTopPanel() {
    if (tips_ && hud_.gates.tipsShowing) {
        tips_->closeAmericanGuideAni();
        tips_->after(touchCloseSeconds, [this] { tips_->BookkeepingTipsArrow(); });
    }
    if (playGuide_ && !playGuide_->waitsForButton()) {
        playGuide_->after(touchCloseSeconds, [this] { playGuide_->closePlayGuidePlaceholderScore(); });
    }
}

bool Guides::takeBackKey() {
    const Gates& gates = hud_.gates;
    // Read before the closing below, which clears `tipsShowing`.
    const bool taken = gates.swapTipActive || gates.aimTipActive || gates.colourTipPending || gates.playGuideShowing ||
                       gates.tipsShowing;
    if (playGuide_) playGuide_->closePlayGuidePlaceholderScore();
    closeTips();
    return taken;
}

// Red and green have pointers 1 and 2 only in the lessons of levels 9 and 16; yellow has pointer
// 3. Blue uses number 3 as well: in level 16 its tap hides it, but in level 14 that is left to
// `hideBluePointer`.
void Guides::hideLanternPointer(BubbleType colour) {
    if (!tips_) return;
    const int level = hud_.play.levelIndex;
    const bool combining = level == pairLevel || level == trioLevel;
    switch (colour) {
        case BubbleType::red: return combining ? tips_->hidePointer(1) : void();
        case BubbleType::green: return combining ? tips_->hidePointer(2) : void();
        case BubbleType::yellow: return tips_->hidePointer(3);
        case BubbleType::blue: return level == trioLevel ? tips_->hidePointer(3) : void();
        default: return;
    }
}

void Guides::hideBluePointer() {
    if (tips_) tips_->hidePointer(3);
}

void Guides::endColourTip() {
    if (tips_) tips_->endColourTip();
}

void Guides::OnSwapBubble() {
    if (hud_.play.levelIndex == swapLevel) SendIntegrate(swappedFunnelPoint);
    if (tips_) tips_->endSwapTip();
}

void Guides::updateBackup() {
    if (tips_) tips_->updateBackup();
}

void Guides::showDerivedGuidingLayer() {
    if (sameColour_) return;
    sameColour_ = hud_.layer.addChild(make<Layout>(sameColourLayout), sameColourZ);
    sameColour_->setY(getPosY());
    sameColour_->playThenLoop(sameColourOpening, sameColourIdle);
    CoupleLayerSoundEffect(sameColour_);
    Rig* panda =
        addRig(nodeIn(sameColour_, sameColourFigure), "boo_sickleave/tra_data/guide2.skel", {{30, -110}, 1.2f});
    panda->play("guideAni");
    panda->queueLoop("standy");
    panda->after(sameColourSeconds, [this] { closeErrorGuidingSavepoint(); });
}

void Guides::closeErrorGuidingSavepoint() {
    sameColour_->play(sameColourClosing);
    exitLayerPaletteEffect(&hud_.layer);
    // The sixth of a second leaves the closing frames time to show before the layout goes.
    sameColour_->run(sequence(delay(1.f / 6), removeSelf()));
}
