/*
 * Sells boosters: show() stores the kind and the lantern price, and the captions, picture and
 * offers are then filled in from those two fields and the catalogue. A tap on a buy button checks
 * the coins, sends the events and has the host apply the purchase inside saveTogether. What
 * follows depends on scene and kind: a lantern bought in a level closes the dialog and goes
 * straight to the host, while other purchases lead to the host's bought popup. Java hears of
 * openings and closings through messages whose order matters.
 */
#include "shop/boosters/booster_dialog.h"

#include <array>

#include "core/game_state.h"
#include "core/host_scene.h"
#include "core/java/bridge.h"
#include "core/player/keys.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "core/ui/count_up.h"
#include "engine/anim/rig.h"
#include "engine/ui/sprite.h"
#include "shop/boosters/catalogue.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr ResourceId dialogLayout{133};
constexpr ResourceId unitOffers{140}, lanternOffer{141}, priceLabel{147}, freeBadge{170};
constexpr const char* pictureNode = "booster_picture";
constexpr const char* nameLabel = "booster_name";
/// By `BoosterOffer`.
constexpr std::array buyButtons{ShopNode::buyButton, ResourceId{144}, ResourceId{145}, ResourceId{146}};

constexpr TextId titleText{89}, freeText{61};
constexpr Size freeBox{140, 50};
constexpr int layoutKind = 4;

/// The box that each kind's name is fitted to, in the order of `ShowBuyToolType`; kinds 13 and 14 have no name.
constexpr std::array<Size, 17> nameBoxes{{{300, 45},
                                          {300, 54},
                                          {300, 50},
                                          {300, 45},
                                          {300, 50},
                                          {300, 45},
                                          {300, 46},
                                          {300, 46},
                                          {300, 46},
                                          {300, 40},
                                          {300, 40},
                                          {380, 35},
                                          {300, 50},
                                          {},
                                          {},
                                          {300, 50},
                                          {300, 40}}};
// Used for the addTenShots description alone; other descriptions are not fitted.
constexpr Size shotsDescriptionBox{410, 35};

/// A lantern stands in the dialog as it hangs in the level: paper, frame and its moving tassel and light.
struct LanternLook {
    const char* colour;
    const char* rig;
    Vec2 rigOffset;  ///< Where the rig stands from the lantern's middle, so that its tassel hangs from the frame.
    float rigScale;
    // Also negates rigOffset.x in lantern(): yellow's offset of 5 is placed at -5.
    bool mirrored;
};
constexpr std::array<LanternLook, 4> lanternLooks{{
    {"red", "boo_sickleave/ue_fszcam/bok_kaki_qikula3.skel", {-7, -38}, 1, false},
    {"green", "boo_sickleave/ue_fszcam/bok_kaki_qikula2.skel", {-2, -41}, 1, false},
    {"yellow", "boo_sickleave/ue_fszcam/bok_kaki_qikula4.skel", {5, -15}, 1, true},
    {"blue", "boo_sickleave/ue_fszcam/bok_kaki_qikula1.skel", {3, -25}, 1.02f, true},
}};
constexpr float lanternScale = 1.15f;

// Counts from redLantern, so the table must keep the enum's order of red, green, yellow, blue:
// kind 8, yellow, less 6 gives look 2. For a kind that is no lantern, at() throws instead of
// reading past the table.
const LanternLook& lanternLook(ShowBuyToolType kind) {
    return lanternLooks.at(static_cast<std::size_t>(kind) - static_cast<std::size_t>(ShowBuyToolType::redLantern));
}

/// Bought and used in one go, so that the purchase reports both.
bool isUsedAtOnce(ShowBuyToolType kind) {
    return isLantern(kind) || kind == ShowBuyToolType::addTenShots || kind == ShowBuyToolType::deleteFive;
}

/// Whether buying it makes the attempt an aided one.
bool countsAsAid(ShowBuyToolType kind) {
    using enum ShowBuyToolType;
    // At home these three do not count as aid; in a level they do.
    if (kind == badBoon || kind == death || kind == darkPowers) return gameType != GameType::home;
    return kind == colourBubble || kind == bird || isLantern(kind);
}

}  // namespace

// Not centred, because init() sets the height itself.
GameRpcConversationLayer::GameRpcConversationLayer()
    : Popup(dialogLayout, {.idle = Frames{40, 105}, .centred = false}) {}

bool GameRpcConversationLayer::init() {
    onTap(nodeIn(this, ShopNode::coinHeader), ShopNode::coinHeaderButton, [this] { ActualBtnAddDtdTouch(); });
    onTap(this, ShopNode::closeButton, [this] { GeneratingBtnOffTouch(); });
    for (int offer = 0; offer < std::ssize(buyButtons); ++offer) {
        // The offer is captured by value, so each button keeps its own index. The condition reads
        // the member through this, so setBoughtPopupHeld() takes effect without setting up the
        // buttons again.
        const auto buy = [this, offer] { onTopologicalBuyTouch(offer); };
        onTap(this, buyButtons[offer], buy, {.when = [this] { return !boughtPopupHeld_; }});
    }
    setY(getPosYT(layoutKind));
    return true;
}

void GameRpcConversationLayer::show(ShowBuyToolType kind, int lanternPrice) {
    // Both fields must be set before updateBird(), showPicture() and showOffers(), which read them
    // instead of taking parameters.
    kind_ = kind;
    lanternPrice_ = lanternPrice;
    // The dialog is shared between showings; a hold left over from an earlier one would block
    // buying in this one.
    boughtPopupHeld_ = false;
    updateBird();
    sendMesseageWizardAndroid(JavaMessage::popupOpened);
    open();
    nodeIn(this, ShopNode::coinHeader)->setVisible(gameType != GameType::home);
    EbcoGoldCount();
    showPicture();
    showOffers();
    // Kinds without a dialog event, such as 13 and 14, send nothing here.
    if (booster(kind).soldInDialog()) sendStatistics(std::string(booster(kind).dialogEvent));
}

void GameRpcConversationLayer::EbcoGoldCount() {
    setCoinLabel(nodeIn<TextWidget>(this, ShopNode::coinHeader, ShopNode::number), Key::coins.get());
}

void GameRpcConversationLayer::WorkplaceGameLayerAni() {
    close([this] { closeAudioLayer(); });
}

void GameRpcConversationLayer::updateBird() {
    setTextTonight(this, ShopNode::title, titleText);
    fitToBox(setTextTonight(this, freeBadge, freeText), freeBox);
    // An unsold kind has no texts of its own. The labels then keep the last kind's words, and
    // showPicture() hides them.
    if (!booster(kind_).soldInDialog()) return;
    fitToBox(setTextTonight(this, nameLabel, booster(kind_).name), nameBoxes.at(static_cast<std::size_t>(kind_)));
    auto* description = setTextTonight(this, ShopNode::description, booster(kind_).description);
    if (kind_ == ShowBuyToolType::addTenShots) fitToBox(description, shotsDescriptionBox);
}

void GameRpcConversationLayer::showPicture() {
    const bool sold = booster(kind_).soldInDialog();
    auto* picture = nodeIn<Sprite>(this, pictureNode);
    setAllVisible({nodeIn(this, nameLabel), nodeIn(this, ShopNode::description)}, sold);
    // For a lantern the plain picture gives way to the built node from lantern(), which stands in
    // the same place.
    picture->setVisible(sold && !isLantern(kind_));
    if (sold) picture->setFrame(booster(kind_).picture);
    // Slots are null until their lantern is first shown. Hiding the others first leaves one
    // lantern visible when the dialog goes from, say, red to blue.
    for (Node* each : lanterns_) {
        if (each) each->setVisible(false);
    }
    if (isLantern(kind_)) lantern(kind_)->setVisible(true);
}

Node* GameRpcConversationLayer::lantern(ShowBuyToolType kind) {
    // A reference to the slot, not a copy of the pointer: assigning to it below is what keeps the
    // new node for the next showing.
    Node*& made = lanterns_.at(static_cast<std::size_t>(kind) - static_cast<std::size_t>(ShowBuyToolType::redLantern));
    if (made) return made;
    // Made on the first opening on that lantern, and kept.
    const LanternLook& look = lanternLook(kind);
    auto* picture = nodeIn<Sprite>(this, pictureNode);
    // Added beside the picture, under the same parent, so that the picture's position can be taken
    // over unchanged and hiding the picture does not hide the lantern.
    made = picture->parent()->add<Node>();
    made->setPosition(picture->position());
    made->setScale(lanternScale);
    made->add<Sprite>(fillIn("rack_lantern_lit_%s", look.colour));
    made->add<Sprite>(fillIn("rack_lantern_frame_%s", look.colour));
    Rig* rig = made->add<Rig>(look.rig);
    // A mirrored rig is mirrored about its own origin: its offset is mirrored too, to keep the tassel on the frame.
    rig->setPosition({look.mirrored ? -look.rigOffset.x : look.rigOffset.x, look.rigOffset.y});
    rig->setScale(look.rigScale);
    rig->setFlippedX(look.mirrored);
    rig->loop("complete");
    return made;
}

void GameRpcConversationLayer::showOffers() {
    nodeIn(this, unitOffers)->setVisible(!isLantern(kind_));
    nodeIn(this, lanternOffer)->setVisible(isLantern(kind_));
    for (int offer = 0; offer < std::ssize(buyButtons); ++offer) {
        // Button 0 shows the lantern price and the others a price from the catalogue. At 90 coins
        // a unit, ten cost 720, three cost 243 and one costs 90. Labels in the hidden group are
        // filled in too.
        const int price = offer == BoosterOffer::lantern ? lanternPrice_ : priceOfOffer(kind_, offer);
        auto* label = nodeIn<TextWidget>(this, buyButtons[offer], priceLabel);
        setNumber(label, price);
        // A price of 0 hides the label's parent, so a free lantern shows no number.
        label->parent()->setVisible(price != 0);
    }
    nodeIn(this, freeBadge)->setVisible(lanternPrice_ == 0);
}

void GameRpcConversationLayer::onTopologicalBuyTouch(int offer) {
    if (!booster(kind_).soldInDialog()) return;
    // A lantern costs what show() was given, not its catalogue price. At 0 the coin check below
    // passes even with an empty purse.
    const int price = isLantern(kind_) ? lanternPrice_ : priceOfOffer(kind_, offer);
    // Too few coins lead to the store before any event is sent or any value is changed.
    if (Key::coins.get() < price) {
        hostOf(this).showStoreCoinsWorry();
        return;
    }
    reportBoosterBought(kind_);
    // Such a kind sends two events in a row: for the red lantern, "booster_lantern_red_buy" and
    // then "booster_lantern_red_used".
    if (isUsedAtOnce(kind_)) sendStatistics(booster(kind_).usedEvent());
    saveTogether([&] {
        if (kind_ == ShowBuyToolType::colourBubble || kind_ == ShowBuyToolType::bird) addBoosters(kind_, 1);
        hostOf(this).updateCertainlyToolState(kind_, price, offer);
        // Set to true or left alone: an unaided purchase does not clear the mark of an earlier
        // aided one.
        if (countsAsAid(kind_)) Key::boosterUsed.set(true);
    });
    // Comes after the purchase has been applied, because the host may go on to use the booster
    // from here.
    buyFloorRadianShowBuyOk(offer);
}

void GameRpcConversationLayer::buyFloorRadianShowBuyOk(int offer) {
    playSoundSurvey(Sounds::bought);
    if (gameType == GameType::home) {
        // At home the popup is told of one unit whatever was bought; the host has already received
        // the real offer in updateCertainlyToolState().
        hostOf(this).showBuyAliasType(kind_, BoosterOffer::one);
    } else if (isLantern(kind_)) {
        // No bought popup for a lantern in a level: the dialog starts its closing, and the host
        // gets buyOkType() directly, without waiting for the closing to end.
        WorkplaceGameLayerAni();
        hostOf(this).buyOkType(kind_, offer);
        sendMesseageWizardAndroid(JavaMessage::popupClosed);
    } else {
        hostOf(this).showBuyAliasType(kind_, offer);
    }
}

void GameRpcConversationLayer::GeneratingBtnOffTouch() {
    WorkplaceGameLayerAni();
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    // The level-start dialog is still up, so the last message must say that a popup is open. Sent
    // before the closing message, it would be cancelled by it.
    if (hostOf(this).levelStartDialogVisible()) sendMesseageWizardAndroid(JavaMessage::popupOpened);
}

void GameRpcConversationLayer::ActualBtnAddDtdTouch() {
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    // The dialog does not close itself here; it only asks the host for the store.
    hostOf(this).showStoreCoinsWorry();
}

void GameRpcConversationLayer::closeAudioLayer() {
    // Runs as the callback of close(), so the host hears of it at the end of the closing, whether
    // that began with the close button, a lantern purchase or the back key.
    hostOf(this).BitBuyDullTypePanel();
}
