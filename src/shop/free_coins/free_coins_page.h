#pragma once

#include "core/host_scene.h"
#include "shop/free_coins/gift_row.h"
#include "shop/free_coins/video_reward_panel.h"

/// The ways to coins that cost nothing: the free gift, two rows of videos and, at home, the ball drop.
class FreeCoinsPage : public Popup {
public:
    /// Its coin counter, on a normal screen.
    static constexpr engine::Vec2 coinIcon{33.26f, 1231.08f};

    struct Options {
        std::string_view jarSparkle;
        bool jarRestsOnShowing = false;       ///< A filling jar shows its idle loop at once, with no coin falling.
        engine::Callback enterBallDrop = {};  ///< Without it there is no such row.
        engine::Callback boostersChanged = {};
        engine::Callback giftTaken = {};  ///< The countdown has started again.
        engine::Callback closed = {};
        /// Where the coins of a row's later videos start.
        std::function<engine::Vec2()> rowCoinsFrom = [] { return VideoRewardPanel::coinsPlace; };
        /// Over the lives shop, the gift's coins start from the jar as the screen places it, tall or not.
        std::function<bool()> overLivesShop = [] { return false; };
    };
    enum class Form { popup, tab };

    /// `rewards` pays for the page, and has to last as long as it does.
    FreeCoinsPage(VideoRewards& rewards, Options options);

    /// A tab has a backdrop in place of the shade, and no close button. `announced` is for a page just built, or
    /// one that is shown again as if it were: it sends the interstitial and sounds.
    void show(Form form = Form::popup, bool announced = true);
    Form form() const { return form_; }
    /// Every second.
    void runTime() { gift_.tick(); }
    void refreshCoins();
    /// While coins fly in, the close button waits.
    void holdClose(bool held);
    void updateBird();

    /// Pays a video of the first row: coins, or the day's colour bubble.
    void SourceUpToAuthenticationState();
    /// Pays a video of the second row.
    void SourceUpToAuthenticationState2();

protected:
    enum class Row { gift = 1, ballDrop, firstVideo, secondVideo };

    Options& options() { return options_; }
    /// A row's button.
    void StationBtnPlaySockCoinsAndMoreLayerTouch(Row which);
    /// Asks for a video for a row that has shown `watched` of its 20, or tells why there is none.
    void askForVideo(int watched, engine::Callback reward);
    /// Tells why no video comes. The scene shows the notice.
    virtual void showLimitAdsLayer(NoVideoReason reason);

private:
    engine::Node* row(Row which);
    /// The reward of a video that the panel asks for again: this row's, while the page is open.
    engine::Callback again(void (FreeCoinsPage::*reward)());
    /// The video rows' buttons show a moving camera.
    static void animateVideoIcon(engine::Node* button);
    /// Their lights turn for ever.
    static void turnLights(engine::Node* row);
    /// Only where the row leads to the ball drop.
    void showFreeDrops();
    void placeRows();
    void showProgress();
    void takeGift();
    /// The close button.
    void WhichBtnCloseIntoCoinsAndMoreLayerTouch() { closeAndRemove(options_.closed); }

    VideoRewards& rewards_;
    Options options_;
    GiftRow gift_;
    engine::Widget* closeButton_;
    Form form_ = Form::popup;
};
