#pragma once

#include "core/shared_layer.h"
#include "core/ui/popup.h"

/// The amounts of gold at which the piggy bank changes its state.
struct PiggyGold {
    static constexpr int buyable = 300;
    static constexpr int full = 500;
};

/// The piggy-bank popup: shows the gold, and asks the Java side for its purchase.
class JuicePiggyBankUser : public Popup, public Shared<JuicePiggyBankUser> {
public:
    JuicePiggyBankUser();
    bool init() override;

    /// The first opening switches the bank on.
    void show();
    /// The bank has been paid out: shows it empty.
    void BoatingPiggyBankState();
    /// Writes the captions in the player's language.
    void updateBird();
    /// Closes it.
    void WorkplaceGameLayerAni();

private:
    void showGold(int gold);
    /// The end of the closing.
    void ExampleIteratorBuyLivesLayer();

    engine::Node* normalView_ = nullptr;
    engine::Node* firstView_ = nullptr;
};
