#pragma once

#include <array>
#include <functional>

#include "engine/ui/scroll_view.h"

/// The rows of the coin store. The first six are the coin packs, and always show.
struct StoreRow {
    static constexpr int bundle = 6, firstPurchase = 7, piggyBank = 8, gift = 9, count = 10;
};

/// Keeps the rows of the coin store's list: which of them show, and where.
class StoreList : public engine::Node {
public:
    /// `buy` is called with the row whose button was tapped.
    StoreList(engine::ScrollView* view, const std::function<void(int row)>& buy);

    void layOut();
    void writeCaptions();
    /// Shows the piggy bank's gold, and whether it can be bought.
    void FlagRingBankItemState();
    /// The first-purchase row shrinks away for good.
    void retireFirstPurchase();

private:
    engine::ScrollView* view_;
    std::array<engine::Node*, StoreRow::count> rows_{};
};
