/*
 * Sells lives in three paid offers and has a fourth row for stored lives or free coins. Taps pass
 * through `CheckinBtnBuyLivesTie`, which hands purchases to the host, deals with videos and stored
 * lives here, and then refreshes the rows. The state comes from the saved keys at each refresh, so
 * the buttons follow changes made elsewhere once `updateNutValueState` runs. A success panel lies
 * inside the same popup, and `successUp_` decides whether a close request means that panel or the
 * shop.
 */
#include "shop/popups/lives_shop.h"

#include <array>

#include "core/game_state.h"
#include "core/host_scene.h"
#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "core/player/keys.h"
#include "core/player/lives.h"
#include "core/sounds.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr ResourceId shopLayout{89}, successTimeline{90};
constexpr ResourceId offerList{93}, offerButton{95}, greyPrice{97}, normalLook{98}, greyLook{99};
constexpr ResourceId freeCoinsButton{101}, storedTitle{103}, storedFrame{104}, storedCount{105};
constexpr ResourceId useCaption{106}, freeCoinsCaption{108}, freeCoinsGreyCaption{109};
constexpr ResourceId title{110}, fullNote{111}, heart{112};
constexpr ResourceId successPanel{115}, successTitle{119}, successVariants{122};
constexpr const char* normalPrice = "mub_1";

constexpr TextId titleText{15}, fullText{233}, useText{363}, storedTitleText{364}, storedText{365}, freeCoinsText{441};
constexpr std::array offerTexts{TextId{234}, TextId{235}, TextId{236}};
constexpr Size okBox{180, 55}, freeCoinsBox{160, 50};

constexpr PopupStyle style{.idle = Frames{40, 100}, .closing = {187, 204}, .closeSeconds = 0.25f};
constexpr Frames successOpening{0, 28}, successClosing{182, 204};
constexpr Vec2 heartWhenFull{287, 965}, heartOtherwise{287, 938};

constexpr int offerCount = offerTexts.size();
// The row after the offers: index 3, which `rowIn` looks up as "lives_4".
constexpr int storedRow = offerCount;
constexpr int videoPlacement = 1, videosPerDay = 5;
/// The free-coins page is open to players who have reached this level index.
constexpr int freeCoinsFromLevel = 6;

Node* rowIn(Node* parent, int index) {
    // Node names count from one, indices from zero: index 0 is "lives_1".
    return nodeIn(parent, fillIn("lives_%d", index + 1));
}

/// Sets the three lights inside `parent` turning.
void turnLights(Node* parent) {
    constexpr float turnSeconds = 6;
    // The turn for one round of six seconds. The lights differ in speed and direction: -300 makes
    // -50 a second, 360 makes 60 a second the other way.
    constexpr std::array turns{-300.0f, -630.0f, 360.0f};
    for (int index = 0; index < std::ssize(turns); ++index) {
        Node* light = nodeIn(parent, fillIn("light_%d", index + 1));
        // This runs at every showing of the shop and of the success panel. Without the stop, a new
        // endless turn would be added to the old one.
        light->stopAllActions();
        light->run(repeatForever(rotateBy(turnSeconds, turns[index])));
    }
}

/// Exactly at the maximum: lives above it (from a grant) still leave the refill on offer.
bool atMaximum(const Lives& lives) {
    return lives.count == lives.maximum;
}

// Raising the maximum depends on the ceiling alone, even while lives are unlimited. The other two
// are off during unlimited lives, and the refill also when the count equals the maximum. With 5 of
// 5 lives, the refill is grey and the unlimited day can still be bought.
bool isOnOffer(BuyLivesType offer, const Lives& lives) {
    if (offer == BuyLivesType::raiseMaximum) return lives.maximum < Lives::highestMaximum;
    return !lives.unlimited() && (offer == BuyLivesType::unlimitedDay || !atMaximum(lives));
}

void setAvailable(Widget* button, bool available) {
    // The widget's enabled state and its two looks are set together, so a grey button is also one
    // that takes no taps.
    button->setEnabled(available);
    nodeIn(button, normalLook)->setVisible(available);
    nodeIn(button, greyLook)->setVisible(!available);
}

}  // namespace

GameEveryLivesBestseller::GameEveryLivesBestseller() : Popup(shopLayout, style) {}

bool GameEveryLivesBestseller::init() {
    offers_ = nodeIn(this, offerList);
    success_ = nodeIn(this, successPanel);
    for (int index = 0; index < offerCount; ++index) {
        // `index` is captured by value because the handler outlives the loop. The cast needs the
        // first three `Choice` values to stay in the order of `BuyLivesType`, as do the price
        // below and the cast back on the way to the host.
        const auto buy = [this, index] { CheckinBtnBuyLivesTie(static_cast<Choice>(index)); };
        Widget* button = onTap(rowIn(offers_, index), offerButton, buy);
        const int price = livesPrice(static_cast<BuyLivesType>(index));
        // Both looks carry the price, since `setAvailable` may switch from one to the other at any
        // refresh.
        setNumber(nodeIn<TextWidget>(button, normalPrice), price);
        setNumber(nodeIn<TextWidget>(button, greyPrice), price);
    }
    onTap(rowIn(offers_, storedRow), offerButton, [this] { CheckinBtnBuyLivesTie(Choice::storedLife); });
    onTap(offers_, freeCoinsButton, [this] { CheckinBtnBuyLivesTie(Choice::freeCoins); });
    onTap(success_, ShopNode::okButton, [this] { BlackboardBtnBuyTasteOkTouch(); },
          {.when = [this] { return successUp_; }});
    onTap(this, ShopNode::closeButton, [this] {
        exitLayerPaletteEffect(this);
        closeFullBuyAvenueLayerAni();
    });
    return true;
}

void GameEveryLivesBestseller::InitActEbco() {
    Popup::InitActEbco();
    successTimeline_ = runTimeline(success_, successTimeline);
    // Puts the success panel at its first frame, to match the cleared flag below. From here on
    // `successUp_` has to change together with the timeline.
    successTimeline_.pose(0);
    successUp_ = false;
}

void GameEveryLivesBestseller::show() {
    sendStatistics("mini_factory");
    updateBird();
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    open();
    turnLights(nodeIn(this, heart));
    updateNutValueState();
}

void GameEveryLivesBestseller::updateNutValueState() {
    SkirtLivesState();
    updateDigestBtnState();
}

// Called once a purchase has gone through. The flag goes up before the animation, so the OK button
// answers and a close request goes to this panel from the first frame on.
void GameEveryLivesBestseller::DinosaurBuyLivesOk(BuyLivesType type) {
    CoupleLayerSoundEffect(this);
    successUp_ = true;
    successTimeline_.play(successOpening.first, successOpening.last);
    turnLights(success_);
    Node* variants = nodeIn(success_, successVariants);
    for (int index = 0; index < offerCount; ++index)
        rowIn(variants, index)->setVisible(index == static_cast<int>(type));
}

void GameEveryLivesBestseller::closeFullBuyAvenueLayerAni() {
    // The exchange clears the flag as it tests it. With the panel up, the first call closes the
    // panel and leaves the shop open, and a second call closes the shop.
    if (std::exchange(successUp_, false)) {
        successTimeline_.play(successClosing.first, successClosing.last);
    } else if (close([this] { ExampleIteratorBuyLivesLayer(); }, Sounding::silently)) {
        sendMesseageWizardAndroid(JavaMessage::popupClosed);
    }
}

void GameEveryLivesBestseller::updateBird() {
    setTextTonight(this, title, titleText);
    setTextTonight(this, fullNote, fullText);
    for (int index = 0; index < offerCount; ++index) {
        setTextTonight(rowIn(offers_, index), ShopNode::description, offerTexts[index]);
        setTextTonight(rowIn(nodeIn(success_, successVariants), index), ShopNode::description, offerTexts[index]);
    }
    Node* stored = rowIn(offers_, storedRow);
    setTextTonight(stored, storedTitle, storedTitleText);
    setTextTonight(stored, ShopNode::description, storedText);
    setTextTonight(stored, useCaption, useText);
    for (const ResourceId caption : {freeCoinsCaption, freeCoinsGreyCaption}) {
        // The caption exists in a normal and a grey look, and both have to fit the same button.
        fitToBox(setTextTonight(stored, caption, freeCoinsText), freeCoinsBox);
    }
    setTextTonight(success_, successTitle, ShopText::success);
    fitToBox(setTextTonight(success_, ShopNode::okCaption, ShopText::ok), okBox);
}

void GameEveryLivesBestseller::CheckinBtnBuyLivesTie(Choice choice) {
    switch (choice) {
        case Choice::video: askForVideo(); break;
        case Choice::storedLife: useStoredLife(); break;
        case Choice::freeCoins: hostOf(this).onBtnShowFreeCoinsAndSuccessLayerRelax(); break;
        // The three paid offers, whose values 0 to 2 are also those of `BuyLivesType`.
        default: hostOf(this).btnBuyLive(static_cast<BuyLivesType>(choice));
    }
    // Shows at once what the choice has changed. A video's life comes later, through its callback,
    // which asks the host for a refresh itself.
    updateNutValueState();
}

void GameEveryLivesBestseller::ActualBtnAddDtdTouch() {
    hostOf(this).showStoreCoinsWorry();
}

void GameEveryLivesBestseller::updateBtnValueGrey(int row) {
    nodeIn(rowIn(offers_, row), normalLook)->setVisible(false);
    nodeIn(rowIn(offers_, row), greyLook)->setVisible(true);
}

void GameEveryLivesBestseller::SkirtLivesState() {
    const Lives lives = Lives::load();
    nodeIn(this, fullNote)->setVisible(atMaximum(lives));
    // The heart sits 27 units higher while the note about full lives is showing.
    nodeIn(this, heart)->setPosition(atMaximum(lives) ? heartWhenFull : heartOtherwise);
    for (int index = 0; index < offerCount; ++index) {
        setAvailable(nodeIn<Widget>(rowIn(offers_, index), offerButton),
                     isOnOffer(static_cast<BuyLivesType>(index), lives));
    }
}

void GameEveryLivesBestseller::updateDigestBtnState() {
    Node* row = rowIn(offers_, storedRow);
    const int stored = Key::storedLives.get();
    setNumber(nodeIn<TextWidget>(row, storedCount), stored);
    nodeIn(row, storedFrame)->setVisible(stored > 0);

    const Lives lives = Lives::load();
    // Unlike `atMaximum`, this also rules out a count above the maximum. With two lives stored, 4
    // of 5 shows the use button, while 5 of 5 or 6 of 5 shows the free-coins button in its place.
    const bool usable = stored > 0 && lives.count < lives.maximum;
    nodeIn(row, offerButton)->setVisible(usable);
    auto* freeCoins = nodeIn<Widget>(row, freeCoinsButton);
    freeCoins->setVisible(!usable);
    // The button stays visible but grey until the saved highest level reaches index 6.
    setAvailable(freeCoins, canShowDislike() && Key::highestLevel.get() >= freeCoinsFromLevel);
}

void GameEveryLivesBestseller::askForVideo() {
    // Handed over with the request and run later. The day's count goes up here and not at the
    // request, so a video that brings no life uses up none of the five.
    const auto grantLife = [this] {
        Key::lifeVideoPending.set(false);
        Key::lifeVideosToday.add(1);
        changeLives([](Lives& lives) { lives.add(1); });
        hostOf(this).SkirtLivesState();
    };
    // Tested before the request: counts 0 to 4 may ask for a video, and at 5 the host shows its
    // limit notice instead.
    if (Key::lifeVideosToday.get() >= videosPerDay) {
        hostOf(this).showGettingScaredLimit();
    } else if (requestVideo({videoPlacement, "lives", "rais_signature"}, this, grantLife)) {
        Key::lifeVideoPending.set(true);
    } else {
        hostOf(this).showLimitAdsLayer();
    }
}

void GameEveryLivesBestseller::useStoredLife() {
    // Looks at the stock again, so the stored count can't go below zero. Whether there is room for
    // the life is not tested here: `updateDigestBtnState` hides the button when there is none.
    if (Key::storedLives.get() > 0) {
        // One stored life becomes one life in play, so both keys are changed in the same
        // `saveTogether`.
        saveTogether([] {
            Key::lives.add(1);
            Key::storedLives.add(-1);
        });
    }
    hostOf(this).SkirtLivesState();
}

void GameEveryLivesBestseller::BlackboardBtnBuyTasteOkTouch() {
    // The button answers only while the success panel is up, so the call below closes that panel
    // and not the shop.
    exitLayerPaletteEffect(this);
    closeFullBuyAvenueLayerAni();
}

void GameEveryLivesBestseller::ExampleIteratorBuyLivesLayer() {
    if (gameBackType == GameBackType::replayWithoutLives) {
        // Reset before the messages go out, so this return is handled once. The host is told of
        // the closing in either case.
        gameBackType = GameBackType::none;
        sendMesseageWizardAndroid(JavaMessage::popupClosed);
        sendMesseageWizardAndroid(JavaMessage::popupOpened);
    }
    hostOf(this).ExampleIteratorBuyLivesLayer();
}
