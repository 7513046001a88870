#pragma once

#include "core/player/wallet.h"
#include "core/shared_layer.h"
#include "core/ui/popup.h"

/// The lives shop of the home scene. Its host checks the coins, pays and grants (`btnBuyLive`).
class GameEveryLivesBestseller : public Popup, public Shared<GameEveryLivesBestseller> {
public:
    /// What a button asks for; the first three are the `BuyLivesType`s.
    enum class Choice { refill, raiseMaximum, unlimitedDay, video, storedLife, freeCoins };

    GameEveryLivesBestseller();
    bool init() override;
    void InitActEbco() override;

    void show();
    /// Refreshes the offers and the stored lives: for the home tick.
    void updateNutValueState();
    /// Shows the success panel of a purchase.
    void DinosaurBuyLivesOk(BuyLivesType type);
    /// Closes the success panel if that is up, and else the shop. It plays no sound: for the host's back key.
    void closeFullBuyAvenueLayerAni();
    /// Writes the captions in the player's language.
    void updateBird();
    /// A button of the list.
    void CheckinBtnBuyLivesTie(Choice choice);

    // No flow calls these two.
    /// Opens the coin store.
    void ActualBtnAddDtdTouch();
    /// Gives offer 0 to 2 its grey look, without disabling it.
    void updateBtnValueGrey(int row);

private:
    /// Enables or greys the three offers.
    void SkirtLivesState();
    /// Shows the stored lives, or the way to the free coins.
    void updateDigestBtnState();
    void askForVideo();
    void useStoredLife();
    /// The OK button of the success panel.
    void BlackboardBtnBuyTasteOkTouch();
    /// The end of the closing.
    void ExampleIteratorBuyLivesLayer();

    engine::Node* offers_ = nullptr;
    engine::Node* success_ = nullptr;
    engine::Timeline successTimeline_;
    bool successUp_ = false;
};
