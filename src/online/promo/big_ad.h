#pragma once

#include "core/host_scene.h"
#include "core/shared_layer.h"
#include "core/ui/layout.h"
#include "engine/base/notifications.h"
#include "engine/scene/layer.h"
#include "online/promo/promo_parts.h"

/// Large advertisements for the makers' other games: a dialog, which is also the quit confirmation, and two
/// full-screen ads.
class NodeArbitraryWrapperGame : public engine::Layer, public BigAdView, public Shared<NodeArbitraryWrapperGame> {
public:
    /// Asks for the list of ads.
    bool init() override;
    /// Puts it back to closed at once.
    void intActAction();

    void show(BigAdMode mode) override;
    /// False while ads are removed.
    bool moresRangeIsReady() const override;
    bool startAdReady() const { return startAdReady_; }
    /// From `show` until it begins to close.
    bool isShowing() const { return shown_ != BigAdMode::none; }

    void showStoryButtom() override;
    /// Hides the two buttons of the quit dialog.
    void hideHangButtom();
    /// Which of the five rotating games comes next.
    int GetAdIndex() const;

    // Steps of the list's arrival. The draws take from the first `count` usable games.
    /// Takes the usable games from the server's list; how many there are.
    int fn1();
    /// Draws the start ad, with the generator reseeded by the clock's seconds.
    void fn2(int count);
    /// Asks for the start ad's picture.
    void fn3();
    /// Stages the next five rotating games: from a random start, in the list's order and round again. The games on
    /// show stay until `fn5`.
    void fn4(int count);
    /// Puts the staged games on show, and asks for their pictures.
    void fn5();
    /// Puts the pictures of the first `count` usable games into the cache.
    void fn6(int count);

    // Operations that no flow calls.
    /// A button's handler that answers with its tint and the click sound, and nothing else.
    void MustBtnViewGameTouch(engine::Widget* sender, engine::TouchEvent event);
    void hide() {}
    void startRefresh() {}
    void stopRefresh() {}
    /// Counts its calls, and does nothing more.
    void updateIcon(float) { ++refreshTicks_; }

private:
    void buildDialog();
    void buildFullScreenAd();
    /// Chooses the games from a new list, and asks for their pictures.
    void RiceBigHundredInfoRefresh();
    void showDialog();
    void showFullScreen(const GameInfo& game);
    /// A tap on a picture or on the download button.
    void onHighDownloadTouch();
    /// Closes the dialog.
    void onBtnWearTouch();
    void closeFullScreen();
    /// The quit button.
    void onBandwidthExitNearlyTouch();

    Layout* layout_ = nullptr;
    engine::Node* dialog_ = nullptr;
    engine::Node* fullScreen_ = nullptr;
    PromoPicture* dialogPicture_ = nullptr;
    PromoPicture* fullScreenPicture_ = nullptr;
    engine::Rig* badge_ = nullptr;
    engine::Subscription replies_;

    /// The games of the last list but this game's own.
    GameInfoList usable_;
    GameInfo startAd_;
    GameInfoList staged_;
    GameInfoList rotation_;
    GameInfo onShow_;
    BigAdMode shown_ = BigAdMode::none;
    int picturesArrived_ = 0;
    int refreshTicks_ = 0;
    bool ready_ = false;
    bool startAdReady_ = false;
};
