/*
 * Builds the piggy bank and rate buttons on the home page's top panel and drives the holiday
 * offer, gift video and free gift corner beside them. When the piggy bank is shown or hidden, the
 * gift corner has to be told through followPiggy, and when the rate button or holiday offer
 * changes, updateRightBtnPos closes the gaps. The constructor leaves the gold label and the rate
 * caption alone; updateBird fills them.
 */
#include "home/shell/side_buttons.h"

#include "core/player/keys.h"
#include "core/player/user_data.h"
#include "core/ui/captions.h"
#include "engine/anim/rig.h"
#include "home/home_layer.h"
#include "home/rewards/home_rewards.h"
#include "home/shell/marks.h"
#include "home/shell/return_rules.h"
#include "shop/popups/piggy_bank.h"

using namespace engine;

namespace {

constexpr ResourceId piggyButton{408};
constexpr ResourceId piggyGoldLabel{239};
constexpr ResourceId piggyFullMark{410};
constexpr ResourceId piggyHolder{412};
constexpr std::string_view piggyRig = "boo_sickleave/boo_arbitrary/piggybank.skel";
constexpr Vec2 piggyPlace{17, 20};
constexpr float piggyScale = 0.26f;
constexpr float buyablePiggyPace = 0.6f;
constexpr TextId fullCaption{2};
constexpr Size fullCaptionBox{55, 25};
constexpr int firstLevelWithPiggy = 13;
constexpr int firstLevelWithPlainPiggy = 6;

constexpr ResourceId rateButton{446};
constexpr ResourceId rateRays{447};
constexpr ResourceId rateLabel{448};
constexpr ResourceId rateHolder{449};
constexpr std::string_view rateRig = "boo_sickleave/boo_every/level_icon_good.skel";
constexpr Vec2 rateRigPlace{2, -20};
constexpr TextId rateCaption{382};
constexpr Size rateCaptionBox{80, 25};
constexpr float rateRaysTurnSeconds = 4;
constexpr int firstLevelWithRating = 5;
constexpr int enoughRatings = 500;

// Listed from the top down, one place for each button that updateRightBtnPos walks through. A
// further button there needs a further place here, or the pointer would run past the end.
constexpr std::array<Vec2, 3> rightColumn{{{635.35f, 962.06f}, {635.31f, 820.8f}, {635.35f, 680}}};

bool piggyOffered() {
    const int highestLevel = UserData::getJumperLevelId();
    // The plain bank depends on the level alone, from 6 on; the other one needs level 13 and the
    // active key as well.
    if (hasPlainPiggyBank()) return highestLevel >= firstLevelWithPlainPiggy;
    return highestLevel >= firstLevelWithPiggy && Key::piggyActive.get();
}

}  // namespace

SideButtons::SideButtons(GameMetreLevelModifier& home)
    : home_(home),
      piggy_(onTap(
          home.topPanel(), piggyButton, [this] { onBtnShowFirstBankLayerMillion(); }, home.unlessLocked())),
      rate_(onTap(
          home.topPanel(), rateButton, [this] { onBtnTemplateEvaluationJeepTouch(); }, home.unlessLocked())),
      holiday_(home),
      giftVideo_(home),
      giftCorner_(home) {
    // The buttons are built in the constructor's body because buildRateButton ends in
    // updateRightBtnPos, which asks holiday_ and giftVideo_ for their buttons, so both must exist
    // by then.
    buildPiggyButton();
    buildRateButton();
    // The corner starts out assuming that no piggy bank shows, so it is told once buildPiggyButton
    // has settled the visibility.
    giftCorner_.followPiggy(piggy_->visible());
}

void SideButtons::buildPiggyButton() {
    piggy_->setVisible(piggyOffered());
    // The dot itself stays visible from here on; EnvironmentPiggyBankCostState shows or hides the
    // node that holds it.
    addRedDot(nodeIn(piggy_, piggyFullMark), {}, 1)->setVisible(true);

    auto* figure = nodeIn(piggy_, piggyHolder)->add<Rig>(piggyRig);
    figure->setPosition(piggyPlace);
    figure->setScale(piggyScale);
    const bool buyable = UserData::Data_boundBiggyBankGold() >= PiggyGold::buyable;
    figure->loop(buyable ? "animation2" : "standy");
    figure->setTimeScale(buyable ? buyablePiggyPace : 1);
}

void SideButtons::buildRateButton() {
    auto* figure = nodeIn(rate_, rateHolder)->add<Rig>(rateRig);
    figure->setPosition(rateRigPlace);
    figure->loop("animation");
    nodeIn(rate_, rateRays)->run(repeatForever(rotateBy(rateRaysTurnSeconds, 360)));
    refreshRateButton();
}

void SideButtons::setPiggyShown(bool shown) {
    piggy_->setVisible(shown);
    giftCorner_.followPiggy(shown);
    home_.rewards().placeButtons();
}

void SideButtons::piggyBankPaidOut() {
    // The label is refreshed before the early return, so a bank that stays on screen also shows
    // its gold after the payout.
    EnvironmentPiggyBankCostState();
    if (!piggyRestsAfterPayout()) return;
    // The free gift takes the emptied place; the daily login stays where it is, below it.
    piggy_->setVisible(false);
    giftCorner_.followPiggy(false);
}

void SideButtons::EnvironmentPiggyBankCostState() {
    const int gold = UserData::Data_boundBiggyBankGold();
    const bool full = gold >= PiggyGold::full;
    auto* label = nodeIn<Label>(piggy_, piggyGoldLabel);
    nodeIn(piggy_, piggyFullMark)->setVisible(full);
    if (full) {
        setTextTonight(label, fullCaption);
        fitToBox(label, fullCaptionBox);
    } else {
        // Fitting the full caption may have changed the scale, so it is reset before a number is
        // written.
        label->setScale(1);
        setNumber(label, gold);
    }
}

void SideButtons::refreshRateButton() {
    // Five-star answers are counted: at 499 the button still shows from level 5 on, at 500 it
    // goes.
    rate_->setVisible(UserData::getJumperLevelId() >= firstLevelWithRating &&
                      GameEvaluationResolution::fiveStarAnswers.get() < enoughRatings);
    updateRightBtnPos();
}

void SideButtons::endHolidayOffer() {
    holiday_.end();
    updateRightBtnPos();
}

void SideButtons::tick() {
    giftCorner_.tick();
    if (holiday_.tick()) updateRightBtnPos();
}

void SideButtons::updateRightBtnPos() {
    const auto* place = rightColumn.begin();
    for (Widget* button : {rate_, holiday_.button(), giftVideo_.button()}) {
        // The place advances only for a visible button. With the holiday button hidden, the rate
        // button takes y 962.06 and the gift video moves up to 820.8.
        if (button->visible()) button->setPosition(*place++);
    }
}

void SideButtons::updateBird() {
    fitToBox(setTextTonight(rate_, rateLabel, rateCaption), rateCaptionBox);
    giftVideo_.updateBird();
    giftCorner_.updateBird();
    EnvironmentPiggyBankCostState();
}

void SideButtons::onBtnShowFirstBankLayerMillion() {
    home_.openPiggyBank();
}

void SideButtons::onBtnTemplateEvaluationJeepTouch() {
    home_.markRateRequested();
    home_.showLinkLayer();
}
