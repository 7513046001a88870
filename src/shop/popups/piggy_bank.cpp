/*
 * Shows how much gold the piggy bank holds and passes a tap on the buy button to the Java side. It
 * has two views: one for the first opening, when the bank is not yet switched on, and a normal one
 * with the amount, the bar and a working button. `show` picks the view from the saved state and
 * then switches the bank on, so the next opening gets the normal view. After a payout
 * `BoatingPiggyBankState` empties the normal view without reading the keys.
 */
#include "shop/popups/piggy_bank.h"

#include "core/game_state.h"
#include "core/host_scene.h"
#include "core/java/bridge.h"
#include "core/player/keys.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "engine/anim/rig.h"
#include "engine/ui/sprite.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr ResourceId bankLayout{325};
constexpr ResourceId normalView{329}, firstView{330}, buyButton{253};
constexpr ResourceId buyCaption{333}, buyLook{334}, greyCaption{335}, greyLook{336};
constexpr ResourceId goldLabel{341}, fullBadge{342}, caption{343}, firstTimeNote{344}, piggyHolder{346};
constexpr const char* goldBar = "gold_bar";

constexpr TextId titleText{274}, fullBadgeText{275}, buyText{250}, firstTimeText{278};
constexpr TextId savingText{276}, buyableText{277}, fullText{360};

constexpr const char* piggyRig = "boo_sickleave/boo_partner/piggybank_full.skel";
constexpr const char* piggyAtlas = "boo_sickleave/boo_partner/piggybank_full.atlas";
constexpr float piggyScale = 0.85f;
constexpr Frames opening{0, 40}, idle{40, 100};

// From 500 on the bank is full in any scene. From 300 to 499 the caption about buying appears in a
// level only; at home it stays the saving one, although the button already works.
TextId captionFor(int gold) {
    if (gold >= PiggyGold::full) return fullText;
    return gold >= PiggyGold::buyable && gameSceneType == GameType::level ? buyableText : savingText;
}

void setBuyable(Node* view, bool buyable) {
    nodeIn<Widget>(view, buyButton)->setEnabled(buyable);
    nodeIn(view, buyLook)->setVisible(buyable);
    nodeIn(view, greyLook)->setVisible(!buyable);
}

/// The buy button.
void onBtnCollectCopy() {
    sendMesseageWizardAndroid(JavaMessage::buyPiggyBank);
    sendStatistics("coins_store_buy_biggy_bank_taped");
}

}  // namespace

int piggyTier() {
    return Key::contentTier.getOr(PiggyTier::plain);
}

bool hasPlainPiggyBank() {
    return piggyTier() == PiggyTier::plain;
}

bool piggyRestsAfterPayout() {
    return piggyTier() >= PiggyTier::restsFrom;
}

JuicePiggyBankUser::JuicePiggyBankUser() : Popup(bankLayout) {}

bool JuicePiggyBankUser::init() {
    normalView_ = nodeIn(this, normalView);
    firstView_ = nodeIn(this, firstView);
    onTap(this, ShopNode::closeButton, [this] { WorkplaceGameLayerAni(); });
    for (Node* view : {normalView_, firstView_}) onTap(view, buyButton, onBtnCollectCopy);
    // The first view's button is set grey here, and `showGold` changes the normal view alone.
    setBuyable(firstView_, false);

    Rig* piggy = nodeIn(this, piggyHolder)->add<Rig>(piggyRig, piggyAtlas);
    piggy->setScale(piggyScale);
    piggy->loop("animation");
    return true;
}

void JuicePiggyBankUser::show() {
    sendStatistics("piggy_bank_dialog_open");
    // Has to come before `showGold`: it writes the saving caption into both views, and `showGold`
    // then replaces the normal one by what fits the amount.
    updateBird();
    open();
    const int gold = Key::piggyGold.get();
    showGold(gold);
    // Read before the key is set to true below. The other way round, the first view would never
    // show.
    normalView_->setVisible(Key::piggyActive.get());
    firstView_->setVisible(!normalView_->visible());
    Key::piggyActive.set(true);
    // With less than 300 gold this extra animation is left out.
    if (gold >= PiggyGold::buyable) layout()->playThenLoop(opening, idle);
}

void JuicePiggyBankUser::BoatingPiggyBankState() {
    // Paid out: the caption and the badge stay as they were, only the gold and the button say it is empty.
    setNumber(nodeIn<TextWidget>(normalView_, goldLabel), 0);
    nodeIn<LoadingBar>(normalView_, goldBar)->setPercent(0);
    setBuyable(normalView_, false);
}

void JuicePiggyBankUser::updateBird() {
    setTextTonight(this, ShopNode::title, titleText);
    setTextTonight(this, fullBadge, fullBadgeText);
    setTextTonight(firstView_, firstTimeNote, firstTimeText);
    for (Node* view : {normalView_, firstView_}) {
        setTextTonight(view, caption, savingText);
        setTextTonight(view, buyCaption, buyText);
        setTextTonight(view, greyCaption, buyText);
    }
}

void JuicePiggyBankUser::WorkplaceGameLayerAni() {
    close([this] { ExampleIteratorBuyLivesLayer(); });
}

void JuicePiggyBankUser::showGold(int gold) {
    setNumber(nodeIn<TextWidget>(normalView_, goldLabel), gold);
    // The bar is full at 500, so 300 gold, the least that can be bought, stands at 60 percent.
    nodeIn<LoadingBar>(normalView_, goldBar)->setPercent(100.0f * static_cast<float>(gold) / PiggyGold::full);
    setTextTonight(normalView_, caption, captionFor(gold));
    setBuyable(normalView_, gold >= PiggyGold::buyable);
    // The badge takes the title's place: at 500 or more the badge shows, and below that the title.
    nodeIn(this, fullBadge)->setVisible(gold >= PiggyGold::full);
    nodeIn(this, ShopNode::title)->setVisible(gold < PiggyGold::full);
}

void JuicePiggyBankUser::ExampleIteratorBuyLivesLayer() {
    // In a level the host gets no call when the popup closes.
    if (gameSceneType == GameType::home) hostOf(this).closeNewPinkBtnLifeboat();
}
