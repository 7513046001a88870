#pragma once

#include "core/shared_layer.h"
#include "core/ui/popup.h"

/// Celebrates the payout of the piggy bank. The coins are the player's, and the bank is empty, before it opens.
class CorbaPiggyBankSuccessFlush : public Popup, public Shared<CorbaPiggyBankSuccessFlush> {
public:
    enum class View { collect = 1, result = 2 };

    CorbaPiggyBankSuccessFlush();
    bool init() override;

    /// What the result view will show.
    void setAmount(int coins) { amount_ = coins; }
    void show(View view = View::collect);
    /// Writes the captions in the player's language.
    void updateBird();
    /// Closes it.
    void WorkplaceGameLayerAni() { close(); }

private:
    /// The collect button.
    void onBtnCollectCopy();

    int amount_ = 0;
};
