#pragma once

#include "core/shared_layer.h"
#include "core/ui/popup.h"

/// The amounts of gold at which the piggy bank changes its state.
struct PiggyGold {
    static constexpr int buyable = 300;
    static constexpr int full = 500;
};

/// The content tiers at which the piggy bank changes its kind.
struct PiggyTier {
    /// Always switched on, and brought up by level; also the tier of a save that has none.
    static constexpr int plain = 1;
    /// From this tier on, a payout switches the piggy bank off, and its button goes.
    static constexpr int restsFrom = 2;
};

/// The content tier, as the piggy bank reads it.
int piggyTier();
/// Whether the piggy bank is of the first content tier's kind, which is always switched on.
bool hasPlainPiggyBank();
/// Whether a payout switches the piggy bank off.
bool piggyRestsAfterPayout();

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
