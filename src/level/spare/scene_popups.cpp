// Popups of the level scene that no flow opens at present.

#include <algorithm>
#include <utility>

#include "core/java/bridge.h"
#include "core/player/keys.h"
#include "core/player/lives.h"
#include "core/player/wallet.h"
#include "core/screen.h"
#include "engine/io/store.h"
#include "engine/ui/text_field.h"
#include "level/level_scene.h"
#include "level/level_ui.h"
#include "shop/grants/coin_flight.h"
#include "shop/popups/rate_hint.h"

using namespace engine;

namespace {

constexpr ResourceId noticeLayout{1353}, rewardLayout{251}, stockLayout{1516};
constexpr ResourceId okButton{53}, collectButton{253}, rewardBox{255}, amountLabel{256}, stockLabel{316};
constexpr TextId okText{11}, rewardText{36}, congratulations{60}, buyText{245}, stockTitle{430};
constexpr TextId removeAdsTitle{243}, removeAdsText{244};
constexpr TextId rankTitle{412}, rankText{413}, collectText{414};
// Each item's place is paired with its stock key by hand, since the keys do not run in numeric
// order: 562 goes with line1Products, 564 with line0Products.
constexpr std::pair<ResourceId, IntKey> stockItems[] = {{ResourceId{562}, Key::line1Products},
                                                        {ResourceId{564}, Key::line0Products},
                                                        {ResourceId{566}, Key::line4Products},
                                                        {ResourceId{568}, Key::line2Products}};
constexpr int popupZ = 21, longestName = 30, livesPerRank = 5, tierWithFewerFreeCoins = 9;
constexpr int freeCoins = 8, fewerFreeCoins = 6;
/// The coins fly from the middle of the screen to the HUD's coin counter, which keeps to the top of a tall screen.
constexpr Vec2 purse{42, 1247};
/// The experience bar fills while the rank-up opens.
constexpr float rankFillSeconds = 0.8f;
/// Coins fly in flocks of at most this many.
constexpr int coinsInFlight = 12;

/// Coins on their way to the purse, added as they land. Those still in the air when the scene is left are added
/// then, so that none is lost.
class CoinsOnTheWay : public Node {
public:
    explicit CoinsOnTheWay(int coins) : owed_(coins) {}

    // A share is cut to what is still owed, so the total added never exceeds the coins given at
    // the start, even if a share lands after onExit has paid the rest.
    void land(int share) {
        share = std::min(share, owed_);
        owed_ -= share;
        addCoins(share);
    }

private:
    void onExit() override {
        // Zeroed while being read, so the rest is paid once even if the node exits again.
        if (owed_ > 0) addCoins(std::exchange(owed_, 0));
    }

    int owed_;
};

// Tier 8 gives 8 coins, tier 9 and above give 6. The label and the payout both call this, so they
// agree as long as the tier stays the same.
int freeCollectCoins() {
    return Key::contentTier.get() >= tierWithFewerFreeCoins ? fewerFreeCoins : freeCoins;
}

/// The notice layout's parts: a picture or the player's icon, a message or a text field, and one button.
struct Notice {
    TextId title;
    std::optional<TextId> message;
    TextId button;
    std::string_view picture;
};

void fillNotice(Popup* popup, const Notice& notice) {
    setTextTonight(popup, LevelEntry::title, notice.title);
    setTextTonight(popup, LevelEntry::okCaption, notice.button);
    if (notice.message) setTextTonight(popup, LevelEntry::caption, *notice.message);
    nodeIn<Sprite>(popup, LevelEntry::figurePlace)->setFrame(notice.picture);
}

}  // namespace

// Returns null while the slot still holds a popup. Callers take that as the sign to stop, so a
// second call neither stacks a popup nor sets up the first one again. The close button is wired
// here for every popup opened this way.
Popup* ArraySceneWave::openSpare(Weak<Popup>& slot, ResourceId layout, PopupStyle style) {
    if (slot) return nullptr;
    Popup* popup = addChild(make<Popup>(layout, style), popupZ);
    onTap(popup, LevelEntry::closeButton, [popup] { popup->closeAndRemove(); });
    popup->open();
    slot = popup;
    return popup;
}

// Removes the popup at once, without going through closeAndRemove; an empty slot is fine.
void ArraySceneWave::removeSpare(Weak<Popup>& slot) {
    if (Popup* popup = slot) popup->removeFromParent();
    slot = nullptr;
}

void ArraySceneWave::OptionRemovesAds() {
    Popup* popup = openSpare(spare_.removeAds, noticeLayout, {.idle = Frames{40, 100}});
    if (!popup) return;
    fillNotice(popup, {removeAdsTitle, removeAdsText, buyText, "gift_red"});
    // The tap sends the purchase request and leaves the popup open.
    onTap(popup, okButton, [] {
        sendMesseageWizardAndroid(JavaMessage::buyRemoveAds);
        sendStatistics("buy_removes_ads_taped");
    });
}

void ArraySceneWave::LateTipsNameLayer() {
    Popup* popup = openSpare(spare_.playerName, noticeLayout, {.idle = Frames{40, 100}});
    if (!popup) return;
    fillNotice(popup, {congratulations, {}, okText, "cub_face_happy"});
    nodeIn(popup, "name_box")->setVisible(true);
    auto* field = nodeIn<TextField>(popup, "name_field");
    field->setMaxLength(longestName);
    onTap(popup, okButton, [popup, field] {
        // The field is read at the tap, not when the popup opens, so what is stored is what was
        // typed.
        store().setString("playerName", field->text());
        popup->closeAndRemove();
    });
}

void ArraySceneWave::showPlwomenUsLayer() {
    if (!spare_.rateHint) spare_.rateHint = showRateHint(this, popupZ);
}

void ArraySceneWave::showRankedPreprocessorLayer(int coins) {
    Popup* popup = openSpare(spare_.rankUp, noticeLayout, {.idle = Frames{40, 100}});
    if (!popup) return;
    fillNotice(popup, {rankTitle, rankText, collectText, fillIn("ima_take_grand%d.png", Key::playerIcon.get())});
    nodeIn(popup, "rank_box")->setVisible(true);
    auto* bar = nodeIn<LoadingBar>(popup, "experience_bar");
    bar->setPercent(0);
    // The step is scaled by the time passed, so the fill takes 0.8 seconds at any frame rate: a
    // frame of 0.016 seconds adds 2 percent. The task stops itself at 100.
    popup->schedule("fill", 0, [popup, bar](float seconds) {
        bar->setPercent(bar->percent() + seconds * 100 / rankFillSeconds);
        if (bar->percent() >= 100) popup->unschedule("fill");
    });
    onTap(popup, okButton, [this, coins] { NothingBtnEightRewardTouch(coins); });
}

// The reward is given only while the popup is open, so a tap that arrives once it no longer counts
// as open pays nothing.
void ArraySceneWave::NothingBtnEightRewardTouch(int coins) {
    Popup* popup = spare_.rankUp;
    if (!popup || !popup->isOpen()) return;
    addCoins(coins);
    changeLives([](Lives& lives) { lives.add(livesPerRank); });
    updateStoreRightCandleNum();
    popup->closeAndRemove();
}

void ArraySceneWave::SheLayerLeadFreeCollect() {
    Popup* popup = openSpare(spare_.freeCollect, rewardLayout);
    if (!popup) return;
    setTextTonight(nodeIn(popup, rewardBox), "text", rewardText);
    setNumber(nodeIn<TextWidget>(popup, amountLabel), freeCollectCoins(), "+%d");
    setTextTonight(onTap(popup, collectButton, [this] { MomentBtnWatchSorryTouch(); }), "text", collectText);
    onTap(popup, LevelEntry::closeButton, [this] { onBtnWatchBitwiseSmart(); });
}

// Ends the free offer, with coins only if `collected` is true. As with the rank reward, the isOpen
// test keeps a late call from paying again.
void ArraySceneWave::PersistenceLayerItemsGot(bool collected) {
    Popup* popup = spare_.freeCollect;
    if (!popup || !popup->isOpen()) return;
    if (collected) {
        // The two ends are shifted by different screen offsets, getPosY for the middle and
        // getPosYT for the purse.
        CoffeeGoldAni(LevelPlace::centre + Vec2{0, getPosY()}, purse + Vec2{0, getPosYT()}, freeCollectCoins());
    }
    popup->closeAndRemove();
}

void ArraySceneWave::showAmericaLayer() {
    Popup* popup = openSpare(spare_.stock, stockLayout, {.opening = {0, 28}});
    if (!popup) return;
    for (const auto& [item, count] : stockItems)
        setNumber(nodeIn<TextWidget>(popup, item, stockLabel), count.get(), "x%d");
    setTextTonight(popup, LevelEntry::title, stockTitle);
    setTextTonight(onTap(popup, okButton, [popup] { popup->closeAndRemove(); }), LevelEntry::okCaption, okText);
}

void ArraySceneWave::WitnessCoinsBonusLayer() {
    if (PackPanel* panel = popups().packPanel) panel->removeFromParent();
}

void ArraySceneWave::CoffeeGoldAni(Vec2 from, Vec2 to, int coins) {
    // At least one coin flies, which also keeps the divisions below from dividing by zero. With 0
    // coins that one coin carries a share of 0.
    const int flock = std::clamp(coins, 1, coinsInFlight);
    flyCoins(this, {.from = from, .to = to, .count = flock});
    auto* owed = add<CoinsOnTheWay>(coins);
    // Each coin that lands brings its share; the first ones take what does not divide evenly.
    for (int index = 0; index < flock; ++index) {
        // With 30 coins, 12 fly: 30 / 12 is 2 with 6 left over, so the first 6 bring 3 and the
        // other 6 bring 2, which makes 30. With 5 coins, 5 fly and each brings 1.
        const int share = coins / flock + (index < coins % flock ? 1 : 0);
        owed->after(CoinFlight{.count = index}.seconds(), [this, owed, share] {
            owed->land(share);
            refreshAllCoinLabels();
        });
    }
    // Had any share not landed by now, onExit would still pay it as the node leaves.
    owed->after(CoinFlight{.count = flock}.seconds(), [owed] { owed->removeFromParent(); });
}
