/*
 * Runs the opening of a level play as one chain of delays on `timer_`. `start` shows "ready" and
 * fixes what will follow, `go` plays the second half of the panel, `beginPlay` frees the tools and
 * the clock, and `open` brings the guide or the gift once the boosters have had their time. A skip
 * enters the chain early at `go`. Stopping the timer's actions therefore cancels whatever part is
 * still to come.
 */
#include "level/hud/ready_go.h"

#include <algorithm>
#include <array>

#include "core/player/keys.h"
#include "core/screen.h"
#include "level/hud/hud_parts.h"
#include "shop/boosters/catalogue.h"

using namespace engine;

namespace {

constexpr ResourceId readyGoLayout{1315}, readyLabel{1320};
constexpr TextId readyText{116}, goText{486};
constexpr Frames readyFrames{0, 47}, goFrames{47, 90};
constexpr Sound readySound{"zemko_pa_blu_steiner", SoundKind::ogg};
constexpr float readySeconds = 2, goSeconds = 0.7f, skippedGoSeconds = 0.8f;
constexpr float secondsPerBooster = 2.1f, lightningAsBoosters = 2.3f;

constexpr IntKey lastTipsGuideLevel{"showTipsGuideIndex_", -1}, lastPlayGuideLevel{"showPlayGuideIndex_", -1};
constexpr std::array tipsGuideLevels{2, 5, 8, 11, 15};
constexpr std::array playGuideLevels{0, 1, 3, 7, 10};
constexpr int alwaysTipsLevel = 11, alwaysPlayGuideLevel = 0;

/// A guide shows on the first play of its level, or on every play of the level `always`.
bool spendGuide(const std::array<int, 5>& levels, const IntKey& last, int always, int level) {
    // With 5 saved as the last tips level, level 8 shows its guide and saves 8, after which 5 and
    // 8 are refused; level 11 shows even when 11 is already saved.
    if (std::ranges::count(levels, level) == 0 || (level != always && last.get() >= level)) return false;
    last.set(level);
    return true;
}

}  // namespace

Opening chooseOpening(int levelIndex, bool useTestTable) {
    if (spendGuide(tipsGuideLevels, lastTipsGuideLevel, alwaysTipsLevel, levelIndex)) return Opening::tipsGuide;
    // Returning before the second `spendGuide` keeps a play guide from being marked as spent when
    // the gift is shown in its place. The two level lists share no level, so a refused tips guide
    // never turns into a play guide.
    if (useTestTable) return Opening::gift;
    const bool playGuide = spendGuide(playGuideLevels, lastPlayGuideLevel, alwaysPlayGuideLevel, levelIndex);
    return playGuide ? Opening::playGuide : Opening::gift;
}

ReadyGo::ReadyGo(Hud& hud) : hud_(hud), panel_(hud.layer.add<Layout>(readyGoLayout)), timer_(panel_->add<Node>()) {
    panel_->setY(getPosY());
    panel_->pose(readyFrames.first);
    Node* figures = nodeIn(panel_, LevelEntry::figureBox);
    addLoopingRig(figures, "boo_sickleave/due_cuit/bok_kaki_xilin3.skel", "tip", {{0, 15}, 1.2f})->setFlippedX(true);
    addLoopingRig(figures, "boo_sickleave/tip_start/bok_kaki_moli.skel", "tip", {{2, -27}, 0.95f});
}

void ReadyGo::start() {
    playSoundSurvey(readySound);
    setTextTonight(panel_, readyLabel, readyText);
    setTextTonight(panel_, "go_text", goText);
    panel_->play(readyFrames);
    hud_.gates.readyGoRunning = true;
    skipped_ = false;
    // The guide is noted in the save here, seconds before it opens, so it counts as spent even if
    // the chain is stopped on the way.
    opening_ = chooseOpening(hud_.play.levelIndex, hud_.play.useTestTable);
    runInstead(timer_, sequence(delay(readySeconds), call([this] { go(goSeconds); })));
}

void ReadyGo::hideFinalizationGoPanelEulerian() {
    // Repeated skips would each restart the "go" chain; `start` arms the skip again.
    if (skipped_) return;
    skipped_ = true;
    go(skippedGoSeconds);
}

void ReadyGo::hideFoxPanelCascading() {
    timer_->stopAllActions();
    panel_->play(goFrames);
}

float ReadyGo::InformationShowGiftdelayTime() {
    float boosters = 0;
    if (Key::useLightning.get() || Key::freeLightning.get()) boosters += lightningAsBoosters;
    if (Key::useSight.get()) ++boosters;
    if (Key::useAddBubbles.get() || Key::freeAddBubbles.get()) ++boosters;
    return boosters * secondsPerBooster;
}

void ReadyGo::go(float secondsUntilPlay) {
    // This must come before the new chain is run, since it stops everything on the timer,
    // including the "ready" wait that a skip cuts short.
    hideFoxPanelCascading();
    timer_->run(sequence(delay(secondsUntilPlay), call([this] { beginPlay(); }), delay(InformationShowGiftdelayTime()),
                         call([this] { open(); })));
}

// The clock and the tools start before the boosters' delay, not after it.
void ReadyGo::beginPlay() {
    hud_.toolBar.showToolRoom();
    hud_.toolUse.updateUseSadlyState(BoosterOffer::one);
    hud_.gates.readyGoRunning = false;
    hud_.topBar.setClockRunning(true);
}

void ReadyGo::open() {
    switch (opening_) {
        case Opening::tipsGuide: return hud_.guides.showTipsDisturbImageLayer();
        case Opening::playGuide: return hud_.guides.showViableGuideIlIntroLayer();
        case Opening::gift: return hud_.giftBox.FifthOpenGift();
    }
}
