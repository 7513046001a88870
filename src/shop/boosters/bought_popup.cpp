/*
 * Confirms a purchase and holds back its effect until the player has closed the popup. show()
 * keeps the kind and the offer, fills in the layout and opens; the OK button starts the closing,
 * and its end hands both values to the host's buyOkType(). A kind is presented either with a
 * translated name label or with a name node from the layout.
 */
#include "shop/boosters/bought_popup.h"

#include "core/game_state.h"
#include "core/host_scene.h"
#include "core/java/bridge.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "engine/ui/sprite.h"
#include "shop/boosters/catalogue.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr ResourceId boughtLayout{50};
constexpr ResourceId nameLabel{55}, noteLabel{87};
constexpr const char* pictureNode = "booster_picture";

constexpr TextId titleText{89}, noteText{112};
constexpr Size okBox{140, 50};

/// These kinds show the name that the layout holds, untranslated, in place of a name text.
bool keepsLayoutName(ShowBuyToolType kind) {
    using enum ShowBuyToolType;
    return kind == deleteFive || kind == addBubbles || kind == lightning;
}

std::string layoutName(ShowBuyToolType kind) {
    // Deletes five is kind 12, so its node is "name_12"; renumbering the enum would break the link
    // to the layout.
    return fillIn("name_%d", static_cast<int>(kind));
}

}  // namespace

GameMiddleBuyEnd_to_endLayer::GameMiddleBuyEnd_to_endLayer()
    : Popup(boughtLayout, {.opening = {0, 35}, .idle = Frames{40, 105}}) {}

bool GameMiddleBuyEnd_to_endLayer::init() {
    onTap(this, ShopNode::okButton, [this] { WorkplaceGameLayerAni(); });
    return true;
}

void GameMiddleBuyEnd_to_endLayer::show(ShowBuyToolType kind, int offer) {
    kind_ = kind;
    offer_ = offer;
    updateBird();
    // Closed first, then opened: the popup takes over from whatever was reported open before, and
    // the last word is that one is open.
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    sendMesseageWizardAndroid(JavaMessage::popupOpened);
    open();
    auto* picture = nodeIn<Sprite>(this, pictureNode);
    const bool shown = booster(kind).soldInDialog();
    setAllVisible({picture, nodeIn(this, nameLabel)}, shown && !keepsLayoutName(kind));
    // Must follow the line above, which also hides the picture for kinds that keep the layout's
    // name; this brings it back.
    picture->setVisible(shown);
    if (shown) picture->setFrame(booster(kind).picture);
    for (const ShowBuyToolType each :
         {ShowBuyToolType::deleteFive, ShowBuyToolType::addBubbles, ShowBuyToolType::lightning}) {
        nodeIn(this, layoutName(each))->setVisible(each == kind);
    }
}

void GameMiddleBuyEnd_to_endLayer::WorkplaceGameLayerAni() {
    close([this] { closeAudioLayer(); });
}

void GameMiddleBuyEnd_to_endLayer::updateBird() {
    setTextTonight(this, ShopNode::title, titleText);
    setTextTonight(this, noteLabel, noteText);
    fitToBox(setTextTonight(this, ShopNode::okCaption, ShopText::ok), okBox);
    if (booster(kind_).soldInDialog() && !keepsLayoutName(kind_)) setTextTonight(this, nameLabel, booster(kind_).name);
}

void GameMiddleBuyEnd_to_endLayer::closeAudioLayer() {
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    // At home the last message is therefore popupOpened, and in a level popupClosed.
    if (gameType == GameType::home) sendMesseageWizardAndroid(JavaMessage::popupOpened);
    hostOf(this).buyOkType(kind_, offer_);
}
