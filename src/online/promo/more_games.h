#pragma once

#include <array>

#include "core/shared_layer.h"
#include "core/ui/layout.h"
#include "engine/base/notifications.h"
#include "engine/scene/layer.h"
#include "online/promo/promo_parts.h"

/// The more-games panel: a banner and four icons, those not yet tapped first. Only its timeline hides it.
class NodeMoresJust : public engine::Layer, public Shared<NodeMoresJust> {
public:
    /// Asks for the list of games.
    bool init() override;
    /// Puts it back to closed at once.
    void intActAction();

    void show();
    /// Whether it has games to show.
    bool moresRangeIsReady() const { return listHandled_ && picturesArrived_ > 1; }
    /// From `show` until it begins to close. The back key does nothing meanwhile.
    bool isOpen() const { return open_; }
    /// Runs `updateIcon` every second.
    void startRefresh();
    void stopRefresh();
    /// Tells the host how many games are untapped.
    void updateIcon();

    // Operations that no flow calls.
    void hide() {}
    /// A button's handler that answers with its tint and the click sound, and nothing else.
    void MustBtnViewGameTouch(engine::Widget* sender, engine::TouchEvent event);

private:
    struct Slot {
        GameInfo game;
        engine::Node* item = nullptr;
        engine::Node* newMark = nullptr;
        PromoPicture* picture = nullptr;
        engine::Timeline timeline;
    };

    void buildSlot(int index);
    /// Fills the slots from a new list, and asks for their pictures.
    void onGamesInfoFamily();
    /// One of those pictures has arrived.
    void RowsetImageDownLoad();
    void showSlots();
    void showRedDot();
    int countUntapped() const;
    /// A tap on a game.
    void onHighDownloadTouch(int index);
    /// The close button.
    void onBtnWearTouch();

    std::array<Slot, 5> slots_;  // The banner's, then the icons'.
    Layout* layout_ = nullptr;
    engine::Rig* badge_ = nullptr;
    engine::Subscription replies_;
    bool listHandled_ = false;
    bool open_ = false;
    int picturesArrived_ = 0;
    int untapped_ = 0;
};
