/*
 * Shows the continue dialog from a single layout and hands each tap to a callback from its owner,
 * deciding nothing about prices or rules. The constructor wires the buttons and starts the parts
 * that loop for good; `open` then resets the shade, animation, texts and timer for each game over.
 * It leaves the second choice and the free spin clock as they were, so the owner sets both with
 * `offerSecond` and `showFreeSpinClock` afterwards.
 */
#include "level/endings/continue_panel.h"

#include "core/screen.h"
#include "level/endings/continue_rules.h"
#include "level/level_ui.h"

using namespace engine;

namespace {

constexpr ResourceId dialogLayout{1262}, frame{132}, timerGroup{1312}, videoMark{964};
constexpr ResourceId buyButton{1281}, priceLabel{1283}, videoButton{1305}, videoPulse{1306};
constexpr ResourceId giveUpButton{1272}, closeButton{1273};
constexpr ResourceId wheelGroup{1274}, wheelButton{1275}, freeSpinTag{1277}, freeSpinClock{1278};
constexpr ResourceId shotsLabel{1137}, targetsNote{1285}, nearlyThere{1286}, infoLabel{1296}, pleaLabel{1300};
constexpr ResourceId skullPanel{1298}, skullNote{1297};
// The steps' panels have consecutive ids, so step 2 is 1293. A new step in `continueSteps` needs a
// panel with the next id.
constexpr int firstStepPanel = 1291;

constexpr std::pair<ResourceId, TextId> captions[] = {
    {ResourceId{1284}, TextId{123}},  // Title.
    {targetsNote, TextId{199}},       //
    {skullNote, TextId{217}},         //
    {ResourceId{1299}, TextId{213}},  // The plea's title.
    {ResourceId{1301}, TextId{215}},  // Play on.
    {ResourceId{1302}, TextId{218}},  // Give up.
    {ResourceId{1276}, TextId{384}},  // Spin.
    {ResourceId{1279}, TextId{383}},  // Free spin in.
};
// Kept out of `captions` because this text must also be fitted to a box.
constexpr ResourceId videoCaption{1308};
constexpr TextId freeText{61}, tenShotsText{124}, fiveShotsText{316};
constexpr TextId oneLeftText{224}, twoLeftText{200}, pleaForOneText{216}, pleaForTwoText{214};
constexpr Size freeBox{130, 52};

// Frame ranges of the layout's one animation. `opening` runs into the `idle` loop, and `pleading`
// into `pleadingIdle`.
constexpr Frames opening{0, 55}, idle{60, 130}, pleading{130, 168}, pleadingIdle{200, 270}, pulse{0, 70};
constexpr int lastFrame = 320;
constexpr Size frameSize{805, 565}, frameSizeWithClock{805, 590};
constexpr float shadeOpacity = 100, timerSeconds = 5, smallButtonScale = 0.8f;

// Hides and shrinks the button first, so that it doesn't show at its old size during the wait;
// then it grows from 0.1 to 0.8 in 0.2 seconds.
void popUp(Node* button, float wait) {
    button->setVisible(false);
    button->setScale(0.1f);
    runInstead(button, sequence(delay(wait), show(), scaleTo(0.2f, smallButtonScale)));
}

}  // namespace

ContinuePanel::ContinuePanel(const Actions& actions)
    : shade_(add<ColorLayer>()), shield_(shade_->listen({.swallows = true})), layout_(add<Layout>(dialogLayout)) {
    onTap(layout_, buyButton, actions.buy);
    onTap(layout_, videoButton, actions.watch);
    onTap(layout_, wheelButton, actions.spin);
    // Both buttons run the same action, so the close button may bring up the plea too.
    onTap(layout_, giveUpButton, actions.giveUp);
    onTap(layout_, closeButton, actions.giveUp);
    onTap(layout_, LevelEntry::coinButton, actions.openStore, {.click = false});

    // On a tall screen it keeps to the top, where the board's pandas are.
    layout_->setY(getPosYT(0));
    runTimeline(nodeIn(layout_, videoButton)->parent(), videoPulse).loop(pulse.first, pulse.last);
    addLoopingRig(nodeIn(layout_, LevelEntry::figurePlace), guideRig, "animation", {{30, -10}, 0.85f});
    addVideoSymbol(nodeIn(layout_, videoMark), {-3, -13}, 1.1f);
    ring_ = nodeIn(layout_, timerGroup)->add<RadialProgress>("just/modifier/rate_pack.png");
}

void ContinuePanel::open(const ContinueOffer& offer) {
    setVisible(true);
    // Swallows touches, so that the level beneath doesn't get them while the dialog is up.
    shield_->enabled = true;
    shade_->setOpacity(0);
    runInstead(shade_, fadeTo(0.2f, shadeOpacity));
    layout_->playThenLoop(opening, idle);
    writeCaptions();
    showOffer(offer);
    showCoins();
    startTimer();
}

void ContinuePanel::writeCaptions() {
    for (const auto& [label, text] : captions) setTextTonight(layout_, label, text);
    fitToBox(setTextTonight(layout_, videoCaption, freeText), freeBox);
}

void ContinuePanel::showOffer(const ContinueOffer& offer) {
    // The bound matches `pleaUpToPandas` in the dialog, and there are texts for just one and two.
    // With two missing, `nearlyThere` takes the place of `targetsNote` and `infoLabel`; with three
    // it is the other way round.
    const bool nearlyDone = !offer.skullHit && offer.pandasMissing <= 2;
    for (int step = 0; step < std::ssize(continueSteps); ++step) {
        Node* panel = nodeIn(layout_, ResourceId{firstStepPanel + step});
        panel->setVisible(!offer.skullHit && step == offer.step);
        // The label has the same id in each panel, so it is looked up inside the step's own.
        setNumber(nodeIn<TextWidget>(panel, shotsLabel), offer.shots, "+%d");
    }
    setAllVisible({nodeIn(layout_, skullPanel), nodeIn(layout_, skullNote)}, offer.skullHit);
    nodeIn(layout_, targetsNote)->setVisible(!nearlyDone);
    setTextTonight(layout_, nearlyThere, offer.pandasMissing == 1 ? oneLeftText : twoLeftText)->setVisible(nearlyDone);
    // A count other than 10 gets the text for five, so a new number of shots needs a text of its
    // own.
    setTextTonight(layout_, infoLabel, offer.shots == 10 ? tenShotsText : fiveShotsText)
        ->setVisible(!offer.skullHit && !nearlyDone);
    // After a skull the step is 0, which is also the price that `continueAfterSkull` takes.
    setNumber(nodeIn<TextWidget>(layout_, priceLabel), continueSteps[offer.step].price);
}

// Shows one of the three and hides the others. With the video or the wheel on offer, the close
// button is what remains for giving up.
void ContinuePanel::offerSecond(SecondChoice choice) {
    nodeIn(layout_, videoButton)->setVisible(choice == SecondChoice::video);
    nodeIn(layout_, wheelGroup)->setVisible(choice == SecondChoice::wheel);
    Node* giveUp = nodeIn(layout_, giveUpButton);
    giveUp->setVisible(false);
    if (choice == SecondChoice::giveUp) popUp(giveUp, 0);
}

// Zero hides the clock and brings the frame back from 590 to 565 high.
void ContinuePanel::showFreeSpinClock(int seconds) {
    nodeIn(layout_, freeSpinTag)->setVisible(seconds > 0);
    nodeIn(layout_, frame)->setSize(seconds > 0 ? frameSizeWithClock : frameSize);
    nodeIn<TextWidget>(layout_, freeSpinClock)->setText(hoursMinutesSeconds(seconds));
}

void ContinuePanel::showCoins() {
    showCoinsIn(nodeIn<TextWidget>(layout_, LevelEntry::coinLabel));
}

void ContinuePanel::startTimer() {
    ring_->setPercent(0);
    Node* group = ring_->parent();
    // The last run left the group hidden and shrunk to a tenth, so both are undone first.
    group->setScale(1);
    group->setVisible(true);
    // The ring fills in five seconds, rests briefly, then shrinks away. Its end doesn't close the
    // dialog; the close button merely pops up as the ring is full.
    runInstead(group, sequence(tween(timerSeconds, [this](float done) { ring_->setPercent(100 * done); }), delay(0.2f),
                               scaleTo(0.1f, 0.1f), engine::hide()));
    popUp(nodeIn(layout_, closeButton), timerSeconds);
}

void ContinuePanel::plead(int pandasMissing) {
    setTextTonight(layout_, pleaLabel, pandasMissing == 1 ? pleaForOneText : pleaForTwoText);
    layout_->play(pleading);
    // Waits for the plea's own length before looping, since a loop started now would cut it off.
    layout_->after(
        pleading.seconds(), [this] { layout_->loop(pleadingIdle); }, idleSwitchTag);
}

// Every closing ends at the same frame; a later `firstFrame` makes it shorter.
void ContinuePanel::playClosing(int firstFrame) {
    layout_->play({firstFrame, lastFrame});
}

void ContinuePanel::hide() {
    // Lets touches through to the level again; `open` turns the shield back on.
    shield_->enabled = false;
    setVisible(false);
}
