#pragma once

#include "core/shared_layer.h"
#include "core/ui/layout.h"
#include "engine/base/notifications.h"
#include "engine/scene/layer.h"
#include "online/promo/promo_parts.h"

/// The small panel in the settings drawer that advertises the game which the player has tapped least.
class RushVideoMoresGame : public engine::Layer, public Shared<RushVideoMoresGame> {
public:
    /// Asks for the list of games.
    bool init() override;
    /// Stills and hides it.
    void intActAction();

    void show();
    /// Whether it has a game to show.
    bool moresRangeIsReady() const { return ready_; }
    /// The hosts' one-second tick: picks again every sixty calls.
    void updateIcon();
    /// Closes it as a close button would; no button of its layout does. At home a level start that waited goes on.
    void onBtnWearTouch();
    /// The hosts' tick drives it, so it has no timer to start or stop.
    void startRefresh() {}
    void stopRefresh() {}

private:
    /// Picks the game, and asks for its picture.
    void onGamesInfoFamily();
    /// A tap on the picture or the button.
    void onHighDownloadTouch();

    Layout* layout_ = nullptr;
    PromoPicture* picture_ = nullptr;
    engine::Rig* badge_ = nullptr;
    engine::Subscription replies_;
    GameInfo game_;
    bool ready_ = false;
    int ticks_ = 0;
};
