/*
 * Opens the gift offer over the level, sends a purchase request to the Java side, and closes the
 * offer on request. The scene is told when the popup opens and when the player closes it.
 */
#include "level/hud/sweet_gift.h"

#include "core/java/bridge.h"
#include "level/hud/hud_parts.h"
#include "level/level_scene.h"

using namespace engine;

namespace {

constexpr ResourceId noticeLayout{1353}, buyButton{53};
constexpr TextId titleText{487}, buyText{245};
constexpr int popupZ = 5;

}  // namespace

void SweetGift::showSweetGiftLayer() {
    // `popup_` stays set after the player closes the popup, so having a parent is what tells that
    // it is still up.
    if (popup_ && popup_->parent()) return;
    Popup* popup = hud_.layer.addChild(make<Popup>(noticeLayout, PopupStyle{.idle = Frames{40, 100}}), popupZ);
    popup_ = popup;
    setTextTonight(popup, LevelEntry::title, titleText);
    setTextTonight(popup, LevelEntry::okCaption, buyText);
    nodeIn<Sprite>(popup, LevelEntry::figurePlace)->setFrame("gift_cyan");
    onTap(popup, buyButton, [this] { onBtnSweetGiftTouch(true); });
    onTap(popup, LevelEntry::closeButton, [this] { onBtnSweetGiftTouch(false); });
    popup->open();
    hud_.scene.ShowCrosstabOtherBtnNode();
}

void SweetGift::onBtnSweetGiftTouch(bool buy) {
    // Buying leaves the popup open; `closeSweetGiftLayer` takes it away.
    if (buy) return sendMesseageWizardAndroid(JavaMessage::buySweetGift);
    // The scene hears of the closing only if this tap really began it.
    if (!popup_->closeAndRemove()) return;
    hud_.scene.closeNewPinkBtnLifeboat();
}

void SweetGift::closeSweetGiftLayer() {
    if (popup_) popup_->removeFromParent();
    popup_ = nullptr;
}
