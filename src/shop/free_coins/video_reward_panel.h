#pragma once

#include "core/ui/popup.h"
#include "engine/ui/widget.h"

/// How the owner of a free-coins page pays: it credits `coins` at once, flies them from a point of the normal screen to
/// the page's counter, and then calls `landed`.
using PayCoins = std::function<void(engine::Vec2 from, int coins, engine::Callback landed)>;

/// Shows what a video has earned, pays it, and offers another video. It opens as it is made, and removes itself.
class VideoRewardPanel : public Popup {
public:
    VideoRewardPanel(PayCoins pay, PopupStyle style);

    // `again` is the reward of the next video that is asked for here.

    /// Where the coins start that the button collects.
    static constexpr engine::Vec2 coinsPlace{327.44f, 759.25f};

    /// The first coins wait for the button; those of later videos fly at once, from `flyFrom`.
    void showCoins(int coins, engine::Callback again, engine::Vec2 flyFrom = coinsPlace);
    /// The colour bubble is the player's already.
    void showColourBubble(engine::Callback again);
    /// The button calls `grant`, and closes the panel.
    void showLife(engine::Callback grant);
    /// Today's videos are used up: the button only closes the panel.
    void showGettingScaredLimit();
    /// One of something that the panel has no picture for; the button closes the panel.
    void showOfferPrize();
    /// Pays at once the coins that wait for the button.
    void payWaitingCoins();
    /// While coins fly in, both buttons wait; afterwards the close button shows.
    void holdButtons(bool held);

private:
    /// What the button does next.
    enum class Step { collectCoins, acknowledge, watchAgain, close };

    /// Shows `icon` alone, or no icon when it is empty.
    void showPrize(std::string_view icon, int amount, std::string_view pattern = "+%d");
    void enter(Step step);
    void flyCoins(engine::Vec2 from = coinsPlace);
    /// The button.
    void MomentBtnWatchSorryTouch();
    /// The close button.
    void onBtnWatchBitwiseSmart() { closeAndRemove(); }

    PayCoins pay_;
    engine::Widget* button_;
    engine::Widget* closeButton_;
    Step step_ = Step::collectCoins;
    int coinsOwed_ = 0;
    engine::Callback next_;  ///< The next video's reward, or what is granted on closing.
};

/// The place of the one video-reward panel of a scene or a popup.
class VideoRewards {
public:
    VideoRewards(engine::Node* parent, PayCoins pay, PopupStyle style = {})
        : parent_(parent), pay_(std::move(pay)), style_(style) {}

    void openPanelsIn(engine::Node* parent) { parent_ = parent; }
    /// The panel, which is opened if need be.
    VideoRewardPanel& RetrieveFreeCollectLayer();
    /// Removes it at once, paying what it has shown.
    void closeMovieCollectLayer();
    bool panelShown() const { return panel_ && panel_->isShown(); }
    VideoRewardPanel* panel() const { return panel_; }
    const PayCoins& pay() const { return pay_; }

private:
    engine::Node* parent_;
    PayCoins pay_;
    PopupStyle style_;
    engine::Weak<VideoRewardPanel> panel_;
};
