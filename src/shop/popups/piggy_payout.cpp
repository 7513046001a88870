/*
 * Celebrates a payout in two steps within one popup: a view with a collect button, then a result
 * view with the amount, which closes by itself. Collecting opens the popup again through `show`
 * and has the host update its coin display; no coins are granted here.
 */
#include "shop/popups/piggy_payout.h"

#include "core/host_scene.h"
#include "core/java/bridge.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr ResourceId payoutLayout{209};
constexpr ResourceId collectView{212}, resultView{213}, collectButton{215}, message{217};
constexpr TextId titleText{459}, collectText{460}, amountText{461};
constexpr float resultSeconds = 3;

}  // namespace

CorbaPiggyBankSuccessFlush::CorbaPiggyBankSuccessFlush() : Popup(payoutLayout, {.opening = {0, 28}}) {}

bool CorbaPiggyBankSuccessFlush::init() {
    onTap(this, collectButton, [this] { onBtnCollectCopy(); });
    return true;
}

void CorbaPiggyBankSuccessFlush::show(View view) {
    sendStatistics("piggy_bank_dialog_open");
    updateBird();
    // Ends what an earlier showing may still be running before the popup opens again.
    stopAllActions();
    open(Sounding::silently);
    nodeIn(this, collectView)->setVisible(view == View::collect);
    nodeIn(this, resultView)->setVisible(view == View::result);
}

void CorbaPiggyBankSuccessFlush::updateBird() {
    setTextTonight(nodeIn(this, collectView), ShopNode::title, titleText);
    setTextTonight(nodeIn(this, collectView), message, collectText);
    setTextTonight(nodeIn(this, resultView), message, titleText);
    // The amount is written during `show`, so `setAmount` has to be called before it.
    setFilledCaption(nodeIn<Label>(this, resultView, ShopNode::number), amountText, {amount_});
}

void CorbaPiggyBankSuccessFlush::onBtnCollectCopy() {
    show(View::result);
    hostOf(this).updateStoreRightCandleNum();
    // The result stays up for three seconds and needs no tap.
    after(resultSeconds, [this] { WorkplaceGameLayerAni(); });
}
