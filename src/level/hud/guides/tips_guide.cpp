/*
 * Shows a box of advice with pointers while the board stays playable. `open` looks the tip up in
 * one table, places panel, box and pointers, and raises `tipsShowing`; the swap, wall-bounce and
 * colour-bubble tips then add marks and a gate of their own, which the board reads through
 * `tipState`. Closing has two steps, `closeAmericanGuideAni` for the frames and
 * `BookkeepingTipsArrow` for flag and pointers, and the first needs the flag still up. Nothing
 * here removes the guide, so it can be opened again for another tip.
 */
#include "level/hud/guides/tips_guide.h"

#include <algorithm>
#include <vector>

#include "board/board_layer.h"
#include "core/java/bridge.h"
#include "core/screen.h"
#include "level/hud/hud_parts.h"

using namespace engine;

namespace {

constexpr ResourceId layoutFile{1363}, panelEntry{1041}, boxEntry{1042};
constexpr ResourceId swapMarksEntry{1376}, toolMarkerEntry{1373}, aimMarkerEntry{1377}, toolGlowEntry{1378};
// Pointer numbers count from 1, so pointer n is entry n - 1 here and in `pointers_`.
constexpr std::array pointerEntries{ResourceId{1043}, ResourceId{1370}, ResourceId{1371}, ResourceId{1372}};
constexpr Frames opening{0, 42}, swapLoop{45, 235}, swapClosing{205, 300}, closing{242, 300};
constexpr int firstText = 156, swapFunnelPoint = 12;
constexpr TextId colourBubbleText{290};
constexpr float staySeconds = 10;
constexpr float up = 180, left = 90, right = -90;
/// Over the stretches of wall that the wall-bounce tip has the player shoot at: first the left, then the right.
constexpr Vec2 leftWallMark{100, 720};
constexpr float rightWallMarkX = 610;
/// Over the colour bubble's button.
constexpr Vec2 colourMarkPlace{173, 135};
constexpr float colourMarkTurn = -150;

/// How much higher the board ends on a tall screen.
float boardLift() {
    return isRevoke_9() ? 55 : 0;
}

struct Pointer {
    int number;  ///< 1 to 4.
    Vec2 at;
    float rotation;
};

struct Tip {
    ShowTipsGuideType type;
    float panelY;
    bool closesItself;
    std::vector<Pointer> pointers;

    /// Within the panel: under a pointer at the board, and over those at the lanterns.
    float boxY() const {
        // With no `getPosY()` taken off, this box moves with the panel on every screen.
        if (pointers.empty()) return 380;
        // `open` puts the panel at `getPosY() + panelY`, so taking `getPosY()` off here cancels
        // it. For `lanternPair` the two add up to 110 + 510 = 620 on any screen; for `goodCover`
        // to 150 + 245 = 395, or 450 where the board is lifted by 55.
        return pointers.front().rotation == up ? 245 + boardLift() - getPosY() : 510 - getPosY();
    }
};

const Tip& tipOf(ShowTipsGuideType type) {
    using enum ShowTipsGuideType;
    // A lone green lantern uses pointer 1 at the place that pointer 2 has beside red. Yellow and
    // blue both use pointer 3, so one tip can't point at both.
    constexpr Pointer atRed{1, {190, 310}, left}, atGreen{2, {190, 490}, left}, greenAlone{1, {190, 490}, left};
    constexpr Pointer atYellow{3, {540, 310}, right}, atBlue{3, {540, 490}, right};
    static const std::vector<Tip> tips{
        {swap, 110, false, {}},
        {goodCover, 150, true, {{1, {357, 550}, up}}},
        {greenLantern, 110, false, {greenAlone}},
        {starWall, 250, true, {{1, {535, 650}, up}}},
        {lanternPair, 110, false, {atRed, atGreen}},
        {firePair, 280, true, {{1, {360, 680}, up}}},
        {blueLantern, 110, false, {atBlue}},
        {boardLantern, 160, true, {{1, {505, 600}, up}}},
        {lanternTrio, 110, false, {atRed, atGreen, atBlue}},
        {yellowLantern, 110, false, {atYellow}},
        {questionMark, 90, true, {}},
        {colourBubble, 130, false, {}},
        // No level start reaches these.
        {anyLevel, 110, true, {}},
        {wallBounce, 110, false, {}},
        {redLantern, 110, false, {atRed}},
        {badCover, 150, true, {}},
        {fourLanterns, 110, true, {}},
    };
    // The result is used unchecked, so each value of the enum needs a row in the table.
    return *std::ranges::find(tips, type, &Tip::type);
}

}  // namespace

// `box_` is looked up inside `panel_`, so `panel_` has to stay declared before it.
TipsGuide::TipsGuide(Hud& hud)
    : Layout(layoutFile),
      hud_(hud),
      panel_(nodeIn(this, panelEntry)),
      box_(nodeIn(panel_, boxEntry)),
      swapMarks_(nodeIn(this, swapMarksEntry)),
      toolMarker_(nodeIn(this, toolMarkerEntry)),
      toolGlow_(nodeIn(this, toolGlowEntry)),
      aimMarker_(nodeIn(this, aimMarkerEntry)) {
    addLoopingRig(nodeIn(box_, LevelEntry::figurePlace), guideRig, "animation", {{20, -10}});
    for (size_t i = 0; i < pointers_.size(); ++i) {
        pointers_[i] = nodeIn(this, pointerEntries[i]);
        addLoopingRig(pointers_[i], pointerRig, "animation", {{15, 19.5}});
    }
}

void TipsGuide::open(ShowTipsGuideType type) {
    const Tip& tip = tipOf(type);
    playSoundSurvey(guideSound);
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    play(opening);
    hud_.gates.tipsShowing = true;
    panel_->setY(getPosY() + tip.panelY);
    box_->setY(tip.boxY());
    for (const auto& [number, at, rotation] : tip.pointers) {
        Node* pointer = pointers_[number - 1];
        // Only pointers at the board follow its lift; the lanterns' pointers keep their height.
        pointer->setPosition(at + Vec2{0, rotation == up ? boardLift() : 0});
        pointer->setRotation(rotation);
        pointer->setVisible(true);
        pointer->stopAllActions();
    }

    const int number = static_cast<int>(type);
    if (caption_) runInstead(caption_, hide());
    // The number names the label and gives the text: `goodCover` is 5, so `tx_tips_5` gets text
    // 156 + 5 = 161. `colourBubble` is outside that run and has its own text.
    caption_ = setTextTonight(box_, fillIn("tx_tips_%d", number),
                              type == ShowTipsGuideType::colourBubble ? colourBubbleText : TextId{firstText + number});
    runInstead(caption_, show());
    // The other tips stay until a touch, the back key or the action they ask for.
    if (tip.closesItself) caption_->after(staySeconds, [this] { hud_.guides.closeTips(); });

    if (type == ShowTipsGuideType::swap) {
        SendIntegrate(swapFunnelPoint);
        playThenLoop(opening, swapLoop);
        panel_->after(1.75f, [this] { tipsNeitherSwapBubble(); });
        swapMarks_->setVisible(true);
        hud_.gates.swapTipActive = true;
    } else if (type == ShowTipsGuideType::wallBounce) {
        showWallBounce();
    } else if (type == ShowTipsGuideType::colourBubble) {
        toolMarker_->setPosition(colourMarkPlace);
        toolMarker_->setRotation(colourMarkTurn);
        setAllVisible({toolMarker_, toolGlow_}, true);
        runInstead(toolMarker_, repeatForever(sequence(scaleTo(0.5f, 1.3f), scaleTo(0.5f, 1))));
        hud_.gates.colourTipPending = true;
    }
}

void TipsGuide::tipsNeitherSwapBubble() {
    const Action swap = call([this] { hud_.board().onSwapBubble(); });
    // Two swaps a round put the bubbles back in their first order, with about 3.2 seconds from one
    // round to the next. It runs on `panel_`, where `endSwapTip` stops it.
    runInstead(panel_, repeatForever(sequence(swap, delay(61.f / 60), swap, delay(2.2f))));
}

void TipsGuide::closeAmericanGuideAni() {
    // An active swap tip keeps looping here, since `endSwapTip` has its own closing frames.
    if (hud_.gates.tipsShowing && !hud_.gates.swapTipActive) play(closing);
}

void TipsGuide::BookkeepingTipsArrow() {
    if (!hud_.gates.tipsShowing) return;
    hud_.gates.tipsShowing = false;
    for (int number = 1; number <= std::ssize(pointers_); ++number) hidePointer(number);
}

void TipsGuide::hidePointer(int number) {
    // Takes 1 to 4 only; the index isn't checked.
    Node* pointer = pointers_[number - 1];
    pointer->setVisible(false);
    pointer->stopAllActions();
}

void TipsGuide::endSwapTip() {
    // The flag is taken down as it is read, so later swaps in the same play change nothing.
    if (!std::exchange(hud_.gates.swapTipActive, false)) return;
    swapMarks_->setVisible(false);
    panel_->stopAllActions();
    stopAllActions();
    play(swapClosing);
    BookkeepingTipsArrow();
}

void TipsGuide::endColourTip() {
    setAllVisible({toolMarker_, toolGlow_}, false);
    // A press counts only while the tip waits for it. The board then sees `colourTipPressed` until
    // it calls `forgetColourTipPress`.
    if (std::exchange(hud_.gates.colourTipPending, false)) hud_.gates.colourTipPressed = true;
}

void TipsGuide::showWallBounce() {
    aimSteps_ = 0;
    toolMarker_->setPosition(leftWallMark);
    toolMarker_->setVisible(true);
    aimMarker_->setPosition({rightWallMarkX, leftWallMark.y});
    hud_.gates.aimTipActive = true;
}

void TipsGuide::updateBackup() {
    // The first call moves the marker from x 100 to 610 and mirrors the other, but both are
    // hidden, as the count is 1. The second shows both and raises `aimTipActive` again; from the
    // third on, both stay hidden and the flag is down.
    if (++aimSteps_ == 1) {
        toolMarker_->setX(rightWallMarkX);
        aimMarker_->setScale(-1, 1);
    }
    hud_.gates.aimTipActive = aimSteps_ == 2;
    setAllVisible({toolMarker_, aimMarker_}, hud_.gates.aimTipActive);
}
