/*
 * Places the store's ten rows and decides which of the special ones show. The constructor finds
 * the rows, wires their buttons to one callback and fills in the amounts; layOut then picks one of
 * eight arrangements from the saved state and shifts each row from its base height. Captions and
 * the piggy bank's state are written apart from the layout, so they can be refreshed without
 * moving anything. The saved keys hold the state, and the class keeps only pointers to the nodes.
 */
#include "shop/store/store_list.h"

#include "core/player/keys.h"
#include "core/player/lives.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "shop/popups/piggy_bank.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr IntKey timesLaidOut{"shopInTimes"};

constexpr ResourceId noticePanel{860}, noticeCaption{861}, firstPurchaseCaption{865}, rowCaption{866};
constexpr ResourceId piggyCaption{869}, greyedBuyMark{97};
constexpr const char* buyMark = "mub_1";
constexpr const char* specialAmount = "num_1";
constexpr const char* livesHours = "lives_hours";
/// The coin packs that also give unlimited lives.
constexpr int firstRowWithLives = 2, lastRowWithLives = 5;
/// Fills the room below a list without special rows.
constexpr const char* shopkeeper = "shopkeeper";

constexpr TextId giftText{20}, piggyText{21}, firstPurchaseText{321}, bundleText{322}, noticeText{433};

// These three tables are indexed by row and must keep the order of StoreRow. The piggy bank's
// amount, at index 8, is only a start value: the constructor ends by writing the gold saved so far
// over it.
constexpr std::array rowAmounts{150, 500, 1000, 2500, 5000, 10000, 200, 125, 1000, 500};
constexpr std::array rowDepths{17, 16, 12, 15, 14, 13, 7, 8, 9, 10};
// Base heights, to which the arrangement's shift is added: with no special row, row 0 stands at
// 716.5 - 310 = 406.5.
constexpr std::array rowHeights{716.5f,   870.68f,  1359.16f, 1000.66f, 1036.04f,
                                1253.23f, 1565.38f, 406.07f,  1813.93f, 188.49f};
constexpr float noticeHeight = 2002.56f;
constexpr float listWidth = 720;

constexpr int layoutsBeforeFirstPurchase = 5;
constexpr int giftFromLevel = 30;
constexpr float retireSeconds = 0.5f;

/// The height of the list, and how far things are moved from their base heights.
struct Arrangement {
    float height;
    float rows, piggyRow, giftRow, notice;
};

/// By the special rows that show: 1 for the first purchase, plus 2 for the piggy bank, plus 4 for the gift.
constexpr std::array<Arrangement, 8> arrangements{{
    {1142, -310, -310, -310, -878},
    {1142, -308, -308, -308, -877},
    {1142, -567, -870, -567, -875},
    {1442, -343, -645, -343, -652},
    {1142, -295, -295, -72, -870},
    {1467, -60, -60, -60, -629},
    {1519, -270, -573, -50, -577},
    {1742, -40, -344, -40, -351},
}};

float shiftOf(int row, const Arrangement& arrangement) {
    // Only the piggy bank and the gift have shifts of their own; the first purchase and the bundle
    // move with the coin packs.
    if (row == StoreRow::piggyBank) return arrangement.piggyRow;
    return row == StoreRow::gift ? arrangement.giftRow : arrangement.rows;
}

TextWidget* amountLabel(Node* node, int row) {
    // Rows 0 to 5 carry their amount under a shared id, rows 6 to 9 under a name.
    return row < StoreRow::bundle ? nodeIn<TextWidget>(node, ShopNode::number)
                                  : nodeIn<TextWidget>(node, specialAmount);
}

}  // namespace

StoreList::StoreList(ScrollView* view, const std::function<void(int)>& buy) : view_(view) {
    for (int row = 0; row < StoreRow::count; ++row) {
        rows_[row] = nodeIn(view, fillIn("coins_%d", row + 1));
        rows_[row]->setZOrder(rowDepths[row]);
        // `buy` is captured by copy, so the caller's function need not outlive the constructor.
        onTap(rows_[row], ShopNode::buyButton, [buy, row] { buy(row); });
        setNumber(amountLabel(rows_[row], row), rowAmounts[row]);
    }
    // Reads the piggy bank's row, so it must come after the loop that fills rows_.
    FlagRingBankItemState();
}

void StoreList::layOut() {
    // The count comes first in the condition, so it goes on even after the purchase. Each call
    // adds one, whether or not the store is opened, so a further call of layOut brings the row
    // nearer.
    const bool first = timesLaidOut.add(1) > layoutsBeforeFirstPurchase && !Key::boughtFirstPurchase.get();
    // The row needs a full and active bank. Whether its button works is decided apart, in
    // FlagRingBankItemState.
    const bool piggy = Key::piggyGold.get() >= PiggyGold::full && Key::piggyActive.get();
    const bool gift = Key::highestLevel.get() >= giftFromLevel;
    // No arrangement has room for the bundle, so its row is hidden in every layout.
    rows_[StoreRow::bundle]->setVisible(false);
    rows_[StoreRow::firstPurchase]->setVisible(first);
    rows_[StoreRow::piggyBank]->setVisible(piggy);
    rows_[StoreRow::gift]->setVisible(gift);
    nodeIn(view_, shopkeeper)->setVisible(!first && !piggy && !gift);

    // First purchase and gift without the piggy bank give 1 + 4 = 5, a list 1467 high with the
    // rows moved by -60.
    const Arrangement& arrangement = arrangements[(first ? 1 : 0) + (piggy ? 2 : 0) + (gift ? 4 : 0)];
    view_->setContentSize({listWidth, arrangement.height});
    for (int row = 0; row < StoreRow::count; ++row) rows_[row]->setY(rowHeights[row] + shiftOf(row, arrangement));
    nodeIn(view_, noticePanel)->setY(noticeHeight + arrangement.notice);
}

void StoreList::writeCaptions() {
    setTextTonight(rows_[StoreRow::bundle], rowCaption, bundleText);
    setTextTonight(rows_[StoreRow::firstPurchase], firstPurchaseCaption, firstPurchaseText);
    setTextTonight(rows_[StoreRow::piggyBank], piggyCaption, piggyText);
    setTextTonight(rows_[StoreRow::gift], rowCaption, giftText);
    setTextTonight(view_, noticeCaption, noticeText);
    for (int row = firstRowWithLives; row <= lastRowWithLives; ++row) {
        setFilledCaption(nodeIn<Label>(rows_[row], livesHours), ShopText::hours, {Lives::coinPackHours});
    }
}

void StoreList::FlagRingBankItemState() {
    Node* row = rows_[StoreRow::piggyBank];
    const int gold = Key::piggyGold.get();
    const bool buyable = gold >= PiggyGold::buyable;
    nodeIn<Widget>(row, ShopNode::buyButton)->setEnabled(buyable);
    nodeIn(row, buyMark)->setVisible(buyable);
    nodeIn(row, greyedBuyMark)->setVisible(!buyable);
    setNumber(amountLabel(row, StoreRow::piggyBank), gold);
}

void StoreList::retireFirstPurchase() {
    // A second call must not start the animation again.
    if (Key::boughtFirstPurchase.get()) return;
    // Saved before the animation, because the layOut at its end reads this key to hide the row and
    // close the gap.
    Key::boughtFirstPurchase.set(true);
    // Shrinking and fading run side by side, so the new layout comes after half a second, not
    // after a whole one.
    const Action shrink = spawn(scaleTo(retireSeconds, 0.1f), fadeOut(retireSeconds));
    rows_[StoreRow::firstPurchase]->run(sequence(shrink, call([this] { layOut(); })));
}
