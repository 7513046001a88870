#pragma once

#include "core/ui/layout.h"
#include "shop/grants/grants.h"

/// The banner that drops in at the top of the screen with what a purchase has brought. Touches pass through it.
class SuccessBanner : public engine::Node {
public:
    /// Where every scene keeps it.
    static constexpr int zOrderInHost = 100;

    SuccessBanner();

    void show(const CoinReceipt& receipt);

private:
    void layOutItems(const CoinReceipt& receipt);

    engine::Node* mask_;
    Layout* layout_;
};

/// Shows a node, fades it in, holds it, fades it out and hides it: three seconds in all.
void BaseballGetGoldAni(engine::Node* node);
