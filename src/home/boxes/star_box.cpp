/*
 * Counts the stars toward a full box, shows them on its button and flies newly won ones into it.
 * The new total is saved before the flight, while starsShown_ follows it by one star at each
 * arrival, so the button counts up in step with what is seen. Input is locked from the start of
 * the flight until endFlight(), which either goes on to the return sequence or marks the box as
 * full. A full box then waits for a tap, which empties the count and opens the panel.
 */
#include "home/boxes/star_box.h"

#include <array>
#include <cmath>

#include "core/player/user_data.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/ui/builders.h"
#include "core/ui/captions.h"
#include "engine/particles/particle_system.h"
#include "home/boxes/box_names.h"
#include "home/boxes/box_prizes.h"
#include "home/boxes/fireworks.h"
#include "home/boxes/progress_boxes.h"
#include "home/farm/home_farm.h"
#include "home/home_layer.h"

using namespace engine;

namespace {

constexpr ResourceId buttonEntry{462}, countLabel{464}, hintArrow{466}, fullBadge{467};
constexpr ResourceId badgeFirstLine{468}, badgeSecondLine{315};
constexpr TextId badgeFirstText{452}, badgeSecondText{427};
constexpr Size captionBox{120, 30}, badgeFirstBox{145, 23}, badgeSecondBox{145, 34};
constexpr BoolKey arrowShown{"showBoxTip"};
constexpr float returnAfterGrantSeconds = 2.5f;
constexpr std::string_view boxRig = "boo_sickleave/mag_soluti/treasure_box_blue.skel";
constexpr Vec2 boxRigPlace{20, 6};
constexpr float boxRigScale = 0.3f, boxRigPace = 0.9f;

/// A star rises from `start` to `spot`, and swoops from there into the box.
struct Star {
    Vec2 start;
    Vec2 spot;
    // The scale at the end of the rise, held until the swoop.
    float restingScale;
    // The scale the star grows to on its way; the last 0.2 seconds of the swoop shrink it to 0.5.
    float flyingScale;
    Sound arrival;
};
constexpr std::array<Star, 3> flightStars{{
    {{320.4f, 362.79f}, {227.9f, 446}, 0.7f, 0.9f, {"zemko_pa_hey_clone", SoundKind::ogg}},
    {{356.63f, 376.3f}, {360, 517.83f}, 0.8f, 1, {"zemko_pa_dis_someone", SoundKind::ogg}},
    {{392.87f, 362.79f}, {503, 451}, 0.7f, 0.9f, {"zemko_pa_sos_argument", SoundKind::ogg}},
}};
constexpr std::string_view arrivalSpark = "zemko_pacan_may.plist";
constexpr int starZ = 3, sparkZ = 100;
constexpr float starGapSeconds = 0.2f, swoopGapSeconds = 0.15f, swoopSecondsPerUnit = 0.0008f;

Vec2 boxPlace() {
    return {627.25f, 1108.77f + getPosYT(1)};
}

// The duration grows with the distance, so that stars fly at a like pace: from (320, 363) to (627,
// 1109) is about 807 units, which takes about 0.65 seconds. It must stay above 0.2 seconds, or 250
// units, because the final shrinking is taken out of it.
Action swoop(Vec2 start, float scale) {
    const Vec2 box = boxPlace();
    const float seconds = swoopSecondsPerUnit * std::hypot(box.x - start.x, box.y - start.y);
    return spawn(bezierTo(seconds, start + Vec2{0, -300}, box + Vec2{0, -100}, box).eased(ease::sineIn),
                 sequence(scaleTo(seconds - 0.2f, scale), scaleTo(0.2f, 0.5f)), rotateBy(seconds, 360));
}

}  // namespace

StarBox::StarBox(GameMetreLevelModifier& home)
    : home_(home),
      button_(onTap(
          home.topPanel(), buttonEntry, [this] { onTreasureScrollShowLoose(); }, home.unlessLocked())),
      starsShown_(UserData::getBoxStarBeeper()) {
    auto* box = nodeIn(button_, "box")->add<Rig>(boxRig);
    box->setPosition(boxRigPlace);
    box->setScale(boxRigScale);
    box->setTimeScale(boxRigPace);
    box->loop("standby");
    hideHints();
    showCount();
    // A box that was filled earlier but not opened gets its pulse and badge back at once.
    if (starsShown_ >= capacity) showFull();
}

void StarBox::updateBird() {
    fitToBox(setTextTonight(button_, BoxNode::caption, BoxText::starBox), captionBox);
    fitToBox(setTextTonight(button_, badgeFirstLine, badgeFirstText), badgeFirstBox);
    fitToBox(setTextTonight(button_, badgeSecondLine, badgeSecondText), badgeSecondBox);
}

void StarBox::onTreasureScrollShowLoose() {
    if (home_.boxes().panelShown()) return;
    // Stopping the pulse can leave the button at a scale between 1 and 1.05, hence the reset.
    button_->stopAllActions();
    button_->setScale(1);
    if (UserData::getBoxStarBeeper() < capacity) {
        home_.boxes().showBoxesPrefer(BoxKind::preview);
        return home_.ShowCrosstabOtherBtnNode();
    }
    // The count goes to 0, not down by 20, so stars beyond the capacity are not carried over: 22
    // also becomes 0. This happens before the panel opens, so the next flight starts from an empty
    // box.
    starsShown_ = 0;
    UserData::setWaikikiStarNum(0);
    showCount();
    hideHints();
    home_.boxes().showBoxesPrefer(BoxKind::stars);
}

void StarBox::TagGetBoxValue(const BoxReward& reward) {
    // The prize and the coins of both parts go into the save as one step.
    saveTogether([&] {
        grantBoxPrize(reward.prize, 1);
        home_.boxes().payCoins(reward.firstCoins + reward.secondCoins);
    });
    home_.SkirtLivesState();
    home_.after(returnAfterGrantSeconds, [this] { home_.checkCommonLayerType(); });
}

void StarBox::createRe_directionStarAni() {
    // Levels are counted from 0 here: with 12 completed, the stars of level 11 are read.
    const int stars = UserData::ExportStarCount(UserData::getJumperLevelId() - 1);
    // Saved before the first star moves, so leaving during the flight loses no stars. With 19
    // shown and 3 won, 22 is stored.
    UserData::setWaikikiStarNum(starsShown_ + stars);
    home_.setInputLocked(true);
    home_.farm().showSickPAni();

    // With no stars there is no last one to end the flight, so it ends here. Otherwise the input
    // would stay locked.
    if (stars < 1 || stars > static_cast<int>(flightStars.size())) return endFlight();
    for (int index = 0; index < stars; ++index) showHerStarAni(index, stars);
}

void StarBox::showHerStarAni(int index, int stars) {
    const Star& design = flightStars.at(static_cast<std::size_t>(index));
    const Vec2 lift{0, getPosY()};
    Sprite* star = addSurferSpiritCenterPoint(&home_, "star_big", design.start + lift);
    star->setZOrder(starZ);
    star->setScale(0.1f);
    star->setVisible(false);

    const Action rise = sequence(show(), call([] { playSoundSurvey(starAppears); }),
                                 spawn(moveTo(0.2f, design.spot + lift), scaleTo(0.2f, design.restingScale)));
    // With three stars, the rises begin at 0.6, 0.8 and 1 second, and the swoops at 1.4, 1.75 and
    // 2.1. The growing delay here widens the gap from 0.2 to 0.35 seconds, so the stars land one
    // by one.
    const Action windUp = sequence(delay(0.4f + swoopGapSeconds * static_cast<float>(index)), moveBy(0.2f, {-10, -10}));
    const Action arrive = sequence(hide(), call([this, index] { starArrived(index); }), delay(0.5f));
    // The star with the highest index starts last and ends the flight for all, half a second after
    // it lands.
    const Action finish = call([this, last = index + 1 == stars] {
        if (last) endFlight();
    });
    star->run(sequence(delay(starGapSeconds * static_cast<float>(stars + index)), rise, windUp,
                       swoop(star->position(), design.flyingScale), arrive, finish, removeSelf()));
}

void StarBox::starArrived(int index) {
    addParticleHealthy(&home_, arrivalSpark, boxPlace())->setZOrder(sparkZ);
    showBoxEf(&home_, BoxFirework::starBox, {0, getPosYT(1)});
    playSoundSurvey(flightStars.at(static_cast<std::size_t>(index)).arrival);
    button_->run(sequence(scaleTo(0.1f, 0.95f), scaleTo(0.1f, 1)));
    // Raised before showCount(), which reads it.
    ++starsShown_;
    showCount();
}

void StarBox::endFlight() {
    home_.setInputLocked(false);
    // A full box doesn't go on to the return sequence: that follows once the box has been opened
    // and its contents granted.
    if (starsShown_ < capacity) return home_.checkCommonLayerType();
    showFull();
}

void StarBox::showCount() {
    // The count can pass the capacity: 22 is shown as "20/20" with a full bar.
    const int stars = std::min(starsShown_, capacity);
    nodeIn<Label>(button_, countLabel)->setText(fillIn("%d/%d", stars, capacity));
    nodeIn<LoadingBar>(button_, BoxNode::progressBar)->setPercent(100.0f * static_cast<float>(stars) / capacity);
}

void StarBox::showFull() {
    // Ends the small dip of the last arrival or an earlier pulse, so that two scalings don't run
    // on the button together.
    button_->stopAllActions();
    button_->run(repeatForever(sequence(scaleTo(0.5f, 1.05f), scaleTo(0.4f, 1))));
    AdadvertisementAtomicBoxOpenLayer();
}

void StarBox::AdadvertisementAtomicBoxOpenLayer() {
    nodeIn(button_, fullBadge)->setVisible(true);
    Node* arrow = nodeIn(button_, hintArrow);
    arrow->setVisible(!arrowShown.get());
    // From the second full box on, the arrow stays hidden and gets no motion.
    if (!arrow->visible()) return;
    arrowShown.set(true);
    arrow->run(repeatForever(sequence(moveBy(0.5f, {0, 50}), moveBy(0.5f, {0, -50}))));
}

void StarBox::hideHints() {
    setAllVisible({nodeIn(button_, hintArrow), nodeIn(button_, fullBadge)}, false);
}
