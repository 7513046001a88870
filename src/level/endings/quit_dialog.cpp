/*
 * Asks for confirmation before a level is given up, and starts the losing chain if the player
 * agrees. Close, cancel and the back key play the closing, whose callback removes the popup and
 * tells the scene. The quit button instead waits for the board to rest, reports the loss, and
 * hands over to LoseChain::quit. popup_ says throughout whether the dialog exists.
 */
#include "level/endings/quit_dialog.h"

#include <utility>

#include "core/java/bridge.h"
#include "core/player/keys.h"
#include "core/player/lives.h"
#include "level/hud/hud_parts.h"
#include "level/level_scene.h"

using namespace engine;

namespace {

constexpr ResourceId quitLayout{1446}, titleLabel{1454}, warningLabel{1456}, heartPlace{1450};
constexpr ResourceId quitButton{1066}, quitCaption{1457}, cancelButton{470}, cancelCaption{933};
constexpr TextId titleText{128}, warningText{402}, quitText{451}, cancelText{215};
constexpr Size quitBox{230, 53}, cancelBox{230, 59};
constexpr PopupStyle style{.opening = {0, 55}, .idle = Frames{55, 115}};
constexpr int popupZ = 1;
constexpr float restCheckSeconds = 0.1f;

}  // namespace

void QuitDialog::show() {
    // One dialog at a time: while popup_ is set, a further call changes nothing.
    if (popup_) return;
    popup_ = hud_.layer.addChild(make<Popup>(quitLayout, style), popupZ);
    addLoopingRig(nodeIn(popup_, LevelEntry::figurePlace), sadPandaRig, "level_failed", {{3, -45}});
    addLoopingRig(nodeIn(popup_, heartPlace), "boo_sickleave/wea_from/heart_1.skel", "animation", {{87, 60}});
    setTextTonight(popup_, titleLabel, titleText);
    setTextTonight(popup_, warningLabel, warningText);
    fitToBox(setTextTonight(popup_, quitCaption, quitText), quitBox);
    fitToBox(setTextTonight(popup_, cancelCaption, cancelText), cancelBox);
    onTap(popup_, quitButton, [this] { onTrainQuitTouch(); });
    for (const ResourceId button : {LevelEntry::closeButton, cancelButton}) {
        onTap(popup_, button, [this] { closeQuitDestinationLayerAni(); });
    }

    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    sendMesseageWizardAndroid(JavaMessage::popupOpened);
    popup_->open();
    hud_.scene.ShowCrosstabOtherBtnNode();
}

bool QuitDialog::takeBackKey() {
    // popup_ is cleared on removal, not when the closing starts, so the back key stays taken while
    // the closing plays.
    if (popup_) closeQuitDestinationLayerAni();
    return popup_ != nullptr;
}

void QuitDialog::closeQuitDestinationLayerAni() {
    // The message goes out only if close() accepts the call, so a tap that it turns down sends
    // nothing.
    if (popup_->close([this] { closeQuitDestinationLayer(); })) sendMesseageWizardAndroid(JavaMessage::popupClosed);
}

void QuitDialog::closeQuitDestinationLayer() {
    if (!popup_) return;
    // popup_ is emptied before the node leaves its parent, so a repeated call stops at the test
    // above and the scene is told once.
    std::exchange(popup_, nullptr)->removeFromParent();
    hud_.scene.closeNewPinkBtnLifeboat();
}

void QuitDialog::onTrainQuitTouch() {
    // This method also calls itself again while it waits, and the player may have cancelled in
    // between. The test then ends the wait.
    if (!popup_ || !popup_->isOpen()) return;
    // A level that has been won can no longer be given up, and a shot under way may still win it.
    if (hud_.scene.levelWon()) return closeQuitDestinationLayerAni();
    // Looks again every 0.1 seconds until the board is enabled, and each round repeats the check
    // for a win. A result on show ends the wait too, even if the board stays disabled.
    if (!hud_.board().isEnabled() && !hud_.scene.resultShown()) {
        return hud_.layer.after(restCheckSeconds, [this] { onTrainQuitTouch(); });
    }
    // The flag keeps the loss from being reported again if a result has already gone out for this
    // play.
    if (!Key::resultReported.get()) {
        Key::resultReported.set(true);
        sendMesseageWizardAndroid(JavaMessage::levelAidedOrLost + hud_.play.levelIndex);
    }
    changeLives([](Lives& lives) {
        if (lives.unlimited()) lives.refill();
    });
    // The empty callback means that popup_ stays set after a quit, so show() does nothing until
    // closeQuitDestinationLayer is called.
    popup_->close({}, Popup::Sounding::silently);
    // The heart waits for the length of the popup's closing, so the two do not overlap.
    hud_.loseChain.quit(style.closeSeconds);
    hud_.scene.bubbleTonightNotifySetMouseHappy(false);
    hud_.board().hideReadyBubble();
    hud_.board().setSubPandaCarelessCopy();
}
