#pragma once

#include <array>

#include "core/game_state.h"
#include "core/shared_layer.h"
#include "engine/base/notifications.h"
#include "online/promo/promo_parts.h"

/// The forms of the promo button. The three panels show four games, in different frames.
enum class PromoForm { hidden = -1, single = 0, plainPanel = 1, homePanel = 2, levelPanel = 3, smallPanel = 4 };

/// Advertises the makers' other games as one button or as a panel of four. Its host places it; `PromoDock` does that
/// for the scenes.
class PartnerGameBtnSuppose : public engine::Node, public Shared<PartnerGameBtnSuppose> {
public:
    /// The form that `show` uses.
    static PromoForm bInsteadPass() { return getInstance()->form_; }
    static void setForm(PromoForm form) { getInstance()->form_ = form; }

    /// Asks for the list of games.
    bool init() override;

    /// Shows the chosen form, if there is something to show and ads are allowed.
    void show();
    /// Hides the single button.
    void hide();
    /// Whether it has games to show.
    bool newGameIsHang();
    /// Runs `updateIcon` every second.
    void startRefresh();
    void stopRefresh();
    /// Pulses every ten calls, and draws other games every sixty.
    void updateIcon();

private:
    struct Slot {
        GameInfo game;
        engine::Widget* button = nullptr;
        PromoPicture* picture = nullptr;
        engine::Rig* badge = nullptr;
    };

    void buildSingleButton();
    void buildPanel();
    /// Draws the five games, and asks for their pictures.
    void onGamesInfoFamily();
    /// One of those pictures has arrived.
    void RowsetImageDownLoad();
    void showSingleButton();
    void showPanel();
    /// A tap on a game.
    void MustBtnViewGameTouch(const Slot& slot);

    std::array<Slot, 5> slots_;  // The single button's, then the panel's.
    engine::Node* single_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::Subscription replies_;
    PromoForm form_ = PromoForm::hidden;
    bool isReady = false;
    bool shownOnce_ = false;
    int picturesArrived_ = 0;
    int ticks_ = 0;
};
