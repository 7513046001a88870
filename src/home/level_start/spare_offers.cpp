/*
 * Runs three extra offers on the level-start panel: a super sight switch, a watch offer for a
 * super sight, and a gift that is unwrapped through a video request. The constructor finds or adds
 * the nodes once, and `reset` puts them back to their starting state for another opening. A tap on
 * an offer's button and a tap through its guide end in the same handler. The handlers leave flags
 * behind: one tells `dialogClosed` to spend a sight, another tells `closeOfferGuide` that the open
 * guide belongs to an offer.
 */
#include "home/level_start/spare_offers.h"

#include <algorithm>

#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "core/player/keys.h"
#include "core/player/lives.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "engine/base/random.h"
#include "engine/ui/sprite.h"
#include "home/home_layer.h"
#include "home/level_start/booster_guide.h"
#include "home/level_start/booster_row.h"
#include "home/level_start/keys.h"
#include "home/level_start/sounds.h"

using namespace engine;
using Kind = ShowBuyToolType;

namespace {

constexpr ResourceId sightSeat{944}, selectedRing{970}, sightLook{998};
constexpr ResourceId openFreePanel{1029}, giftHolder{1032}, giftIcons{1038}, watchBox{1033}, watchHolder{690},
    videoButton{746};
constexpr std::string_view giftRig = "boo_sickleave/boo_rush/play_gift.skel";
constexpr Vec2 giftAt{10, -15};
constexpr float giftScale = 1.5f;
constexpr std::string_view watchRig = "boo_sickleave/boo_just/play_game.skel";
constexpr std::array<std::string_view, 2> watchLooks{"watch1", "watch2"};
constexpr Vec2 watchLookAt{105, -12};
constexpr float watchLookScale = 1.07f;
constexpr int watchLookZ = 1000;
constexpr std::string_view sightCount = "sight_count";
constexpr float lightScale = 0.85f, lightTurnSeconds = 20;
constexpr std::string_view pinkToolFrame = "just/destination/comp_pink.png";
constexpr Vec2 pinkToolAt{8.38f, 108.78f};
constexpr std::string_view giftShownFile = "wrapper/to/rate_bb.png";
constexpr Vec2 giftShownAt{80, -30};
constexpr float giftShownScale = 2;
constexpr int panelPictureZ = 100;
constexpr int openFreePlacement = 23, doubleSeedsPlacement = 12;

/// The level's gift value of each is its place here, from 1.
constexpr std::array giftOrder{Kind::superSight, Kind::superSwap,  Kind::lightning, Kind::addBubbles,
                               Kind::badBoon,    Kind::darkPowers, Kind::death};
// The phases of the unwrapping run one after another: 0.8 + 0.3 + 0.4 = 1.5 seconds in which
// `busy_` stays set.
constexpr float unwrapSeconds = 0.8f, leapSeconds = 0.3f, restSeconds = 0.4f;
constexpr float leapHeight = 200;

/// The lightning and the extra bubbles are drawn small, and are shown larger than the rest.
struct GiftScales {
    float wrapped;
    float unwrapped;
};
// The bounds follow `giftOrder`, where 3 and 4 are the lightning and the extra bubbles, so a new
// order there needs new bounds here. Value 4 grows from 0.8 to 2, value 5 from 0.3 to 0.8.
constexpr GiftScales giftScales(int value) {
    if (value <= 2) return {0.3f, 1};
    if (value <= 4) return {0.8f, 2};
    return {0.3f, 0.8f};
}
constexpr float watchFingerScale = 1.3f, openFreeFingerScale = 1.5f;
constexpr Vec2 watchFinger{360, 700}, openFreeFinger{370, 600};

/// A button of an offer whose picture, not the button, darkens while it is held.
Widget* onTapTinting(Node* root, const NodeName& name, Node* tinted, Callback action) {
    Widget* button = nodeIn<Widget>(root, name);
    button->setTouchable(true);
    button->setTouchHandler([button, tinted, action = std::move(action)](Widget*, TouchEvent event) {
        // A finger that moves keeps the tint it has; any event other than a press or a move
        // restores white.
        if (event == TouchEvent::moved) return;
        tinted->setColor(event == TouchEvent::began ? pressedTint : white);
        // Tint and click are turned off because the line above colours the picture and the actions
        // play their own sound.
        answerTap(button, event, action, {.tint = false, .click = false});
    });
    return button;
}

// Collects the places in `giftOrder` of the offered boosters and draws one evenly. With super swap
// and dark powers on offer the list is {2, 6}. With none of them it falls back to 1, the super
// sight.
int drawGiftValue(const std::vector<Kind>& offered) {
    std::vector<int> values;
    for (int i = 0; i < std::ssize(giftOrder); ++i) {
        if (std::ranges::count(offered, giftOrder.at(i)) > 0) values.push_back(i + 1);
    }
    return values.empty() ? 1 : values.at(engine::random().below(static_cast<int>(values.size())));
}

}  // namespace

// The row and the guide are kept by reference, so both must outlive this object.
SpareOffers::SpareOffers(Node* panel, BoosterRow& row, BoosterGuide& guide)
    : panel_(panel),
      row_(row),
      guide_(guide),
      watchButton_(nodeIn<Widget>(panel, watchBox, watchHolder, videoButton)),
      gift_(nodeIn(panel, openFreePanel, giftHolder)->add<Rig>(giftRig)),
      light_(nodeIn(panel, watchBox, watchHolder, "light")),
      pinkTool_(panel->add<Sprite>(pinkToolFrame)),
      giftShown_(panel->add<Sprite>(giftShownFile)) {
    onTap(nodeIn(panel, sightSeat), sightSeat, [this] { onBtnSightAlias(); });
    gift_->setPosition(giftAt);
    gift_->setScale(giftScale);
    gift_->setVisible(false);
    gift_->loop("standy");
    for (std::size_t i = 0; i < watchLooks.size(); ++i) {
        Rig* look = watchButton_->add<Rig>(watchRig);
        look->setName(std::string(watchLooks.at(i)));
        look->setPosition(watchLookAt);
        look->setScale(watchLookScale);
        look->setZOrder(watchLookZ);
        look->loop("animation");
        watchLooks_.at(i) = look;
    }
    // The picture's pointer is copied into the touch handler, so this must follow the loop: before
    // it, `watchLooks_.front()` is still null.
    onTapTinting(nodeIn(panel, watchBox, watchHolder), videoButton, watchLooks_.front(), [this] { onBtnWatchFlash(); });
    openFreeButton_ =
        onTapTinting(nodeIn(panel, openFreePanel), videoButton, gift_, [this] { onConvexQuickFreeTouch(); });
    light_->setScale(lightScale);
    pinkTool_->setPosition(pinkToolAt);
    pinkTool_->setZOrder(panelPictureZ);
    giftShown_->setPosition(giftShownAt);
    giftShown_->setScale(giftShownScale);
    giftShown_->setZOrder(panelPictureZ);
    giftShown_->setVisible(false);
}

void SpareOffers::InitActEbco() {
    // Without this, a repeated call would leave two endless turns running on the light at once.
    light_->stopAllActions();
    light_->setRotation(0);
    light_->run(repeatForever(rotateBy(lightTurnSeconds, 360)));
}

// Drops `watchedForSight_` without touching the stock, so `dialogClosed` has to run before the
// next opening if the sight is to be spent.
void SpareOffers::reset() {
    watchedForSight_ = busy_ = false;
    nodeIn(panel_, sightSeat, selectedRing)->setVisible(false);
    nodeIn(panel_, sightSeat, sightLook)->setVisible(false);
    // `unwrapGift` leaves its icon visible, so an earlier gift would still show here.
    for (Node* icon : nodeIn(panel_, giftIcons)->children()) icon->setVisible(false);
    openFreeButton_->setEnabled(true);
    watchButton_->setEnabled(false);
    watchLooks_.front()->setColor(white);
    gift_->setColor(white);
    for (Rig* look : watchLooks_) look->setVisible(false);
    nodeIn(panel_, watchBox)->setVisible(false);
    setNumber(nodeIn<TextWidget>(panel_, watchBox, sightCount), boosterStock(Kind::superSight));
    setAllVisible({nodeIn(panel_, openFreePanel), giftShown_, pinkTool_}, false);
    gift_->setVisible(false);
    // Unwrapping leaves the rig in its "open" animation; this returns it to the idle loop.
    gift_->loop("standy");
    offerGuided_ = false;
}

void SpareOffers::showLateGuide() {
    if (guide_.isShown()) return;
    if (watchButton_->enabled() && !gift_->visible() && !LevelStartKey::watchGuideShown.get()) {
        // The key is written before the guide opens, so the guide counts as shown even if the
        // player leaves at once.
        LevelStartKey::watchGuideShown.set(true);
        guide_.showOffer(nodeIn(panel_, watchBox), watchFinger, watchFingerScale, true, [this] { onBtnWatchFlash(); });
        offerGuided_ = true;
    } else if (gift_->visible() && !LevelStartKey::openFreeGuideShown.get()) {
        LevelStartKey::openFreeGuideShown.set(true);
        guide_.showOffer(nodeIn(panel_, openFreePanel), openFreeFinger, openFreeFingerScale, false,
                         [this] { onConvexQuickFreeTouch(); });
        offerGuided_ = true;
    }
}

void SpareOffers::closeOfferGuide() {
    // The guide is shared with the boosters' own guides. The flag limits this to a guide that
    // `showLateGuide` opened, and clearing it makes a second call do nothing.
    if (std::exchange(offerGuided_, false)) guide_.close();
}

void SpareOffers::dialogClosed() {
    // The flag is cleared as it is read, so a repeated close cannot take a second sight.
    if (std::exchange(watchedForSight_, false)) addBoosters(Kind::superSight, -1);
}

void SpareOffers::onBtnSightAlias() {
    if (watchedForSight_) return;
    if (boosterStock(Kind::superSight) == 0) {
        // The cast is unchecked: the panel's host must be the home layer. The stored choice stays
        // as it was.
        return static_cast<GameMetreLevelModifier&>(hostOf(panel_)).YoursBuyToolKeyPanel(Kind::superSight);
    }
    // The key itself holds the state of the switch, and the ring follows it. Only switching on is
    // reported, and the stock is not reduced here.
    const bool selected = !Key::useSight.get();
    Key::useSight.set(selected);
    nodeIn(panel_, sightSeat, selectedRing)->setVisible(selected);
    if (selected) sendStatistics("game_target_booster1_taped");
}

void SpareOffers::onBtnWatchFlash() {
    watchButton_->setEnabled(false);
    closeOfferGuide();
    if (!std::exchange(watchedForSight_, true)) playSoundSurvey(boosterChosenSound);
}

void SpareOffers::onConvexQuickFreeTouch() {
    playSoundSurvey(boosterChosenSound);
    // Disabled before the request so that a second tap cannot start another. It stays so until
    // `reset`, even when the request is refused and the limit layer appears.
    openFreeButton_->setEnabled(false);
    closeOfferGuide();
    const VideoRequest request{openFreePlacement, "23open_free", "play_watch_video_open_free_taped"};
    if (!requestVideo(request, panel_, [this] { unwrapGift(); })) hostOf(panel_).showLimitAdsLayer();
}

void SpareOffers::unwrapGift() {
    // `GameCreationLayer::blocksBackKey` reads this through `busy`, so the back key is held off
    // until the sequence below ends.
    busy_ = true;
    const int value = drawGiftValue(row_.offered());
    // Stored before the animation starts, so the gift does not depend on the animation finishing.
    Key::levelGift.set(value);
    gift_->setVisible(true);
    gift_->play("open");

    // Icons are found by gift value, 5 giving "props_5", so their names must keep step with
    // `giftOrder`.
    Node* icon = nodeIn(panel_, giftIcons, fillIn("props_%d", value));
    const GiftScales scales = giftScales(value);
    icon->setScale(scales.wrapped);
    // The icon appears at its wrapped scale, then grows while it jumps 200 up and lands where it
    // began. The gift rig is hidden only after the landing.
    icon->run(sequence(delay(unwrapSeconds), show(),
                       spawn(scaleTo(leapSeconds, scales.unwrapped), jumpBy(leapSeconds, {}, leapHeight, 1)),
                       call([this] { gift_->setVisible(false); }), delay(restSeconds), call([this] {
                           busy_ = false;
                           giftShown_->setVisible(true);
                       })));
}

void SpareOffers::CostBtnWatchDoubleEnvironmentTouch(GameMetreLevelModifier& home) {
    playSoundSurvey(Sounds::click);
    if (!Lives::load().canPlay()) return home.showGameBuyZeroGenerate();
    if (!requestVideo({doubleSeedsPlacement, "12double_seeds"}, nullptr, {})) home.showLimitAdsLayer();
}

void SpareOffers::onBtnSealDoubleSdkCloseTouch(Node* dialog) {
    playSoundSurvey(Sounds::click);
    exitLayerPaletteEffect(dialog);
}
