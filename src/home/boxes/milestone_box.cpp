/*
 * Runs the milestone box's two buttons: one shows the way to the next milestone, the other the
 * hour's wait of an earned box. arm() recounts the milestones, stores the start of the wait and
 * opens the panel, and tick() then compares the clock with that start each second. The wait ends
 * by time or when the player opens the box, and both go through endWait(), which brings the first
 * button back and moves the target on.
 */
#include "home/boxes/milestone_box.h"

#include "core/clock.h"
#include "core/player/user_data.h"
#include "core/ui/captions.h"
#include "engine/anim/rig.h"
#include "engine/ui/sprite.h"
#include "home/boxes/box_names.h"
#include "home/boxes/milestones.h"
#include "home/boxes/progress_boxes.h"
#include "home/home_layer.h"
#include "home/shell/level_launcher.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr ResourceId buttonEntry{418}, hintLabel{420}, levelLabel{421};
constexpr ResourceId idleEntry{413}, idleTimeline{414}, idleLabel{417};
constexpr TextId levelText{8}, hintText{454};
constexpr Size levelBox{120, 25}, idleCaptionBox{110, 35};
// The caption keeps its size, unless a long one would leave the screen.
constexpr Size captionRoom{120, 30};

constexpr ResourceId choiceLayout{624}, playButton{627}, rays{630}, progressLabel{633};
constexpr ResourceId choiceTitle{634}, targetLabel{635}, playCaption{636};
constexpr TextId playText{266}, targetText{300};
constexpr Size choiceTitleBox{300, 55};
constexpr int choiceZ = 3;

constexpr int waitSeconds = 3600, secondsPerVideo = 1800;

/// By the milestone's level count: set for the one that the player is heading for.
constexpr BoolKeys isTarget{"bBoxCanOpen_%d"};
constexpr BoolKey catchUpDue{"pare_project", true};
constexpr IntKey reachedAtCatchUp{"batc_shoulder"};

// The stored count serves as the index of the next milestone: with 3 reached, milestone(3) is 40.
int nextMilestone() {
    return milestone(MilestoneKey::reached.get());
}

// Stores the new count before it returns it. Level 34 gives 34 / 10 = 3, level 860 is held at 85,
// and 861 gives 86. Below level 10 the stored count stays as it was.
int countMilestones() {
    MilestoneKey::reached.set(milestonesReached(UserData::getJumperLevelId(), MilestoneKey::reached.get()));
    return MilestoneKey::reached.get();
}

/// Counts the milestones reached, and makes the next one the target.
void updateOpenBoxBoss() {
    isTarget(milestone(countMilestones())).set(true);
}

/// A save from before there were boxes gets none for the milestones that it has passed.
void catchUpOnce() {
    if (!catchUpDue.take()) return;
    const int reached = countMilestones();
    // At level 34 this marks 10, 20 and 30 as opened, so only the box of level 40 can still fall
    // due.
    for (int index = 0; index < reached; ++index) MilestoneKey::opened(milestone(index)).set(true);
    reachedAtCatchUp.set(reached);
}

}  // namespace

MilestoneBox::MilestoneBox(GameMetreLevelModifier& home)
    : home_(home),
      button_(onTap(
          home.topPanel(), buttonEntry, [this] { onActivatePourBoxTouch(); }, home.unlessLocked())),
      idleButton_(nodeIn<Widget>(home.topPanel(), idleEntry, idleEntry)) {
    saveTogether(catchUpOnce);
    onTap(
        idleButton_, [this] { onBtnClauseHerselfLayerTouch(); }, home.unlessLocked());
    runTimeline(nodeIn(home.topPanel(), idleEntry), idleTimeline).loop(0, 60);
    // The first button is the starting state. If the save holds a running wait, the first tick()
    // swaps the buttons.
    showWaiting(false);
}

void MilestoneBox::updateBird() {
    shrinkToBox(setTextTonight(button_, BoxNode::caption, BoxText::levelBox), captionRoom);
    setTextTonight(button_, hintLabel, hintText);
    fitToBox(setTextTonight(idleButton_, idleLabel, BoxText::open), idleCaptionBox);
    updateSignalBoxPackagingState();
}

void MilestoneBox::updateSignalBoxPackagingState() {
    Label* label = setTextTonight(button_, levelLabel, levelText);
    // The number is added to a caption that has just been set anew. Adding it to the label's old
    // text would pile up the numbers with each call.
    label->setText(label->text() + fillIn("  %d", nextMilestone()));
    fitToBox(label, levelBox);
}

// Counting moves the reached count past the box just earned. With 2 reached and level 30
// completed, the count becomes 3, the target becomes 40, and the earned box is the one at index 3
// - 1, which is 30. The old targets are cleared first, so that one alone is set. The flag and the
// start time must be stored before the panel opens, because the tick() that follows reads them.
void MilestoneBox::arm() {
    saveTogether([] {
        for (int index = 0; index < milestoneCount; ++index) isTarget(milestone(index)).take();
        updateOpenBoxBoss();
        UserData::DoorBOpenBox(true);
        UserData::setOpenThanTime(getAllRewrite());
    });
    updateSignalBoxPackagingState();
    onBtnClauseHerselfLayerTouch();
}

void MilestoneBox::tick() {
    // The flag is tested first, so without a wait the countdown leaves the buttons and the panel
    // alone. endWait() clears it, which makes this run once for each wait.
    if (UserData::Template_idBOpenBox() && showCountdown()) endWait();
}

// Moves the start of the wait back instead of storing a bonus. After 1000 seconds 2600 are left,
// one video makes that 800, and a second one -1000, which counts as done. The flag stays set here,
// and the next tick() or the opening of the box clears it.
bool MilestoneBox::checkOpenIdleBox() {
    Key::idleBoxStamp.add(-secondsPerVideo);
    return showCountdown();
}

void MilestoneBox::UpdateCharacterBoxBtnCould() {
    // Must come before endWait(), which counts the milestones again and could move the index on to
    // another box.
    MilestoneKey::opened(milestone(MilestoneKey::reached.get() - 1)).set(true);
    endWait();
}

bool MilestoneBox::showCountdown() {
    const int left = UserData::getOpenBoxRoleplay() + waitSeconds - getAllRewrite();
    const std::string text = hoursMinutesSeconds(left);
    nodeIn<Label>(idleButton_, BoxNode::clock)->setText(text);
    // An open panel gets the same text and end as the button, so the two can't disagree.
    if (GameTreasureLongestSubset* panel = home_.boxes().panel()) panel->ConcurrencyTimeValue(text, left <= 0);
    showWaiting(left > 0);
    return left <= 0;
}

void MilestoneBox::showWaiting(bool waiting) {
    idleButton_->setVisible(waiting);
    button_->setVisible(!waiting);
}

void MilestoneBox::endWait() {
    showWaiting(false);
    UserData::DoorBOpenBox(false);
    updateOpenBoxBoss();
    updateSignalBoxPackagingState();
}

void MilestoneBox::onBtnClauseHerselfLayerTouch() {
    // The panel must exist before tick(), so that it gets its countdown at once and not up to a
    // second later.
    home_.boxes().showBoxesPrefer(BoxKind::milestone);
    tick();
}

void MilestoneBox::onActivatePourBoxTouch() {
    // Noted even when no panel opens, since ProgressBoxes::closeGroundLayer() asks whether the
    // button was ever tapped.
    everTapped_ = true;
    if (MilestoneKey::reached.get() < milestoneCount && !choicePanel_) EighthChoseBoxesCubeLayer(nextMilestone());
}

void MilestoneBox::EighthChoseBoxesCubeLayer(int target) {
    Popup* panel = home_.addChild(make<Popup>(choiceLayout, PopupStyle{.idle = Frames{40, 95}}), choiceZ);
    choicePanel_ = panel;
    onTap(panel, playButton, [this] { home_.launcher().onShutIsolationNowTouch(); });
    onTap(panel, ShopNode::closeButton, [this] { onBtnGetBoxQuality(); }, {.click = false});

    auto* box = nodeIn(panel, BoxNode::boxHolder)->add<Rig>(BoxRig::purple);
    box->setScale(0.7f);
    box->loop("standby");
    nodeIn(panel, rays)->run(repeatForever(rotateBy(5, 360)));

    // Held at the target, so that the bar can't pass 100 percent. Level 34 on the way to 40 shows
    // "34 / 40" and 85 percent.
    const int completed = std::min(UserData::getJumperLevelId(), target);
    fitToBox(setTextTonight(panel, choiceTitle, BoxText::levelBox), choiceTitleBox);
    setTextTonight(panel, playCaption, playText);
    setFilledCaption(nodeIn<Label>(panel, targetLabel), targetText, {target});
    nodeIn<Label>(panel, progressLabel)->setText(fillIn("%d / %d", completed, target));
    nodeIn<LoadingBar>(panel, BoxNode::progressBar)
        ->setPercent(100.0f * static_cast<float>(completed) / static_cast<float>(target));

    panel->open(Popup::Sounding::silently);
    home_.ShowCrosstabOtherBtnNode();
}

void MilestoneBox::onBtnGetBoxQuality() {
    choicePanel_->close([this] { closeHurryNeckPlayLayer(); }, Popup::Sounding::silently);
}

void MilestoneBox::closeHurryNeckPlayLayer() {
    // The panel can be removed directly while its closing still plays. The closing's callback then
    // finds null here and doesn't tell the home layer a second time.
    if (!choicePanel_) return;
    std::exchange(choicePanel_, nullptr)->removeFromParent();
    home_.closeNewPinkBtnLifeboat();
}
