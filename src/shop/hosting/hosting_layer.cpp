/*
 * Opens and closes the popups that the scenes share, with z-orders taken mostly from the scene's
 * profile. Openers look at the pointer in `popups_` before they make a popup, and the closers
 * clear it, which is what allows the popup to be opened again. Several pairs also raise the promo
 * dock on opening and lower it on closing, some of them only in certain scenes, so the two sides
 * have to be changed together. `adoptSharedLayers` has to run before the settings and the
 * more-games panel can be used; until then calls to them do nothing.
 */
#include "shop/hosting/hosting_layer.h"

#include "core/java/bridge.h"
#include "core/purchase_processor.h"
#include "online/promo/promo_button.h"
#include "shop/grants/success_banner.h"
#include "shop/popups/no_video_notice.h"

using namespace engine;

namespace {

/// Removes a held popup and forgets it; false when none was held.
template <class T>
bool release(T*& held) {
    if (!held) return false;
    // The pointer is cleared before the node is removed, so code that runs during the removal
    // already finds nothing held.
    std::exchange(held, nullptr)->removeFromParent();
    return true;
}

}  // namespace

HostingLayer::HostingLayer(GameType scene) : profile_(hostProfile(scene)), promoDock_(this, scene) {
    gameType = scene;
}

void HostingLayer::adoptSharedLayers() {
    adopt<StoreCoinsYear>(this, StoreCoinsYear::zOrderInHost);
    banner_ = addChild(make<SuccessBanner>(), SuccessBanner::zOrderInHost);
    promoDock_.adopt();
    // In the ball-drop scene `settings_` stays empty and the two promo pointers stay null, which
    // is why the methods below test them.
    if (profile_.scene == GameType::ballDrop) return;

    settings_.emplace(this, profile_);
    popups_.bigAd = adopt<NodeArbitraryWrapperGame>(this, HostProfile::bigAd);
    popups_.bigAd->hideHangButtom();
    popups_.moreGames = adopt<NodeMoresJust>(this, HostProfile::moreGames);
    popups_.moreGames->intActAction();
    popups_.moreGames->startRefresh();
}

void HostingLayer::showStoreCoinsWorry() {
    // Made on the first call and kept, so later calls only show it again.
    if (!popups_.coinStore) popups_.coinStore = adopt<StoreCoinsLayer>(this, profile_.coinStore);
    popups_.coinStore->show();
    // This call lowers the promo dock, and `ShowCrosstabOtherBtnNode` raises it.
    if (profile_.scene == GameType::home && isShown(popups_.boosterDialog)) closeNewPinkBtnLifeboat();
}

void HostingLayer::showLimitAdsLayer(NoVideoReason reason) {
    // Tests for being on screen, not for being held: a notice that no longer shows does not stop a
    // new one. While one does show, the new reason is dropped.
    if (isShown(popups_.noVideoNotice)) return;
    popups_.noVideoNotice = addChild(make<NoVideoNotice>(reason), profile_.noVideoNotice);
}

void HostingLayer::closeLimitAdsTrigger() {
    // Written out because the handle is an `engine::Weak`, while `release` takes only a plain
    // pointer.
    if (popups_.noVideoNotice) std::exchange(popups_.noVideoNotice, nullptr)->removeFromParent();
}

void HostingLayer::closeFreeCoinsAndMoreLayer() {
    if (profile_.scene == GameType::level) closeNewPinkBtnLifeboat();
}

bool HostingLayer::openBoosterDialog(ShowBuyToolType kind, int lanternPrice) {
    // A held dialog keeps its kind and price; `BitBuyDullTypePanel` must let go of it before
    // another can open.
    if (popups_.boosterDialog) return false;
    popups_.boosterDialog = adopt<GameRpcConversationLayer>(this, profile_.boosterPopups);
    popups_.boosterDialog->show(kind, lanternPrice);
    if (profile_.scene == GameType::level) ShowCrosstabOtherBtnNode();
    return true;
}

bool HostingLayer::openLivesShop() {
    if (popups_.livesShop) return false;
    popups_.livesShop = adopt<GameEveryLivesBestseller>(this, HostProfile::livesShop);
    popups_.livesShop->show();
    return true;
}

void HostingLayer::openPiggyBank() {
    // Ensures that the pointer used below is set; the popup may have been held already without
    // being opened.
    holdPiggyBank();
    if (profile_.scene == GameType::home) ShowCrosstabOtherBtnNode();
    popups_.piggyBank->show();
}

JuicePiggyBankUser* HostingLayer::holdPiggyBank() {
    if (!popups_.piggyBank) popups_.piggyBank = adopt<JuicePiggyBankUser>(this, profile_.piggyBank);
    return popups_.piggyBank;
}

void HostingLayer::releasePiggyBank() {
    release(popups_.piggyBank);
}

void HostingLayer::releasePiggyPayout() {
    release(popups_.piggyPayout);
}

void HostingLayer::showBuyAliasType(ShowBuyToolType kind, int offer) {
    if (popups_.boosterBought) return;
    popups_.boosterBought = adopt<GameMiddleBuyEnd_to_endLayer>(this, profile_.boosterPopups);
    popups_.boosterBought->show(kind, offer);
    // Tells the dialog that a popup is held along with it; `buyOkType` takes this back.
    if (popups_.boosterDialog) popups_.boosterDialog->setBoughtPopupHeld(true);
}

void HostingLayer::buyOkType(ShowBuyToolType, int) {
    release(popups_.boosterBought);
    if (popups_.boosterDialog) popups_.boosterDialog->setBoughtPopupHeld(false);
}

void HostingLayer::BitBuyDullTypePanel() {
    // `release` stands first because it must run in every scene. The dock is lowered only in a
    // level, where `openBoosterDialog` raised it, and only if a dialog was held.
    if (release(popups_.boosterDialog) && profile_.scene == GameType::level) closeNewPinkBtnLifeboat();
}

void HostingLayer::ExampleIteratorBuyLivesLayer() {
    // Unlike the other closers, this one raises the dock, and only when a shop was held and the
    // level-start dialog is visible.
    if (release(popups_.livesShop) && levelStartDialogVisible()) ShowCrosstabOtherBtnNode();
}

void HostingLayer::PizzaBackToGameSinger() {
    if (settings_) settings_->close();
}

void HostingLayer::showLanguageImprove() {
    if (popups_.languagePicker) return;
    popups_.languagePicker = adopt<GameConcreteLayer>(this, profile_.languagePicker);
    popups_.languagePicker->show();
    ShowCrosstabOtherBtnNode();
}

void HostingLayer::TwelfthLanguageLayer() {
    if (release(popups_.languagePicker)) closeNewPinkBtnLifeboat();
}

void HostingLayer::updateBird() {
    if (popups_.coinStore) popups_.coinStore->updateBird();
}

void HostingLayer::showLinkLayer() {
    if (popups_.rateUs) return;
    popups_.rateUs = addChild(engine::create<GameEvaluationResolution>(), HostProfile::rateUs);
    popups_.rateUs->showLinkLayer();
    ShowCrosstabOtherBtnNode();
}

void HostingLayer::BbEvaluationLayer() {
    if (release(popups_.rateUs)) closeNewPinkBtnLifeboat();
}

bool HostingLayer::moresRangeIsReady() const {
    return popups_.moreGames && popups_.moreGames->moresRangeIsReady();
}

void HostingLayer::showMoresGameChopstick() {
    if (!popups_.moreGames) return;
    sendStatistics(std::string(profile_.moreGamesEvent));
    popups_.moreGames->show();
}

void HostingLayer::updateRedDotRule(int count) {
    // A count that arrives before the settings exist is dropped, not kept for later.
    if (settings_) settings_->panel()->updateRedDotRule(count);
}

void HostingLayer::stopSchedule() {
    if (popups_.moreGames) popups_.moreGames->stopRefresh();
    // This refresh belongs to a singleton, so it is stopped even where the scene holds no
    // more-games panel.
    PartnerGameBtnSuppose::getInstance()->stopRefresh();
}

void HostingLayer::tickCoinStore() {
    if (popups_.coinStore) popups_.coinStore->updateTime();
}

void HostingLayer::tickPromoPanel() {
    if (settings_) settings_->promoPanel()->updateIcon();
}
