#pragma once

#include "core/shared_layer.h"
#include "core/ui/popup.h"
#include "data/box_rewards.h"
#include "engine/anim/rig.h"
#include "engine/ui/widget.h"

class GameMetreLevelModifier;

enum class BoxKind {
    preview = 0,  ///< The star box, which is not full yet.
    stars = 1,
    milestone = 2,
};

/// The panel in which the progress boxes are previewed and opened.
class GameTreasureLongestSubset : public Popup, public Shared<GameTreasureLongestSubset> {
public:
    GameTreasureLongestSubset();

    void show(BoxKind kind, GameMetreLevelModifier& home);
    /// Every frame: while a milestone box waits, it takes any video that has been watched.
    void runtime();
    /// Shows the milestone box's countdown. Once that is `done`, the box opens for nothing.
    void ConcurrencyTimeValue(const std::string& text, bool done);
    // No flow calls these.
    /// Hides the buttons and the countdown of a waiting milestone box.
    void setBtnDisVisible() { showWaitingControls(false); }
    void showToolAni(int /*slot*/, int /*amount*/) {}
    /// Lifts the box and brings the first two rewards in below it, one after the other.
    void showTorontoLastPos();
    /// Brings the reward slot of that index, from 0, in at a place after `delaySeconds`.
    void showTorontoLastPosAni(int slot, float delaySeconds, engine::Vec2 place);

private:
    /// The box is opened only while `shut`, and claimed only while `revealed`.
    enum class Phase { arriving, shut, opening, revealed, leaving };

    void reset();
    void updateBird();
    void bringInStarBox();
    void bringInMilestoneBox();
    void dropBox(std::string_view rig);
    void showPrice();
    bool opensForNothing() const;
    /// Shows or hides all that belongs to a waiting milestone box.
    void showWaitingControls(bool shown);
    void popClaimButton(float afterSeconds);
    void burstAfter(float seconds, bool sounding);
    void fireworkAfter(float seconds, float x);

    /// The box itself: opens a star box.
    void onBtnOpenFunction();
    /// The buy button: opens a milestone box.
    void onTopologicalBuyTouch();
    /// The video button.
    void onBtnForeignTouch();
    /// The claim button.
    void onSmellyClaimTouch();
    /// The preview's play button.
    void onBtnCollectCopy();
    /// Either close button.
    void GeneratingBtnOffTouch();

    /// Opens the milestone box: bought (or free), or by a video that ended its hour.
    void openMilestoneBox(bool byVideo = false);
    /// The milestone box springs open.
    void BuildLevelBoxAni();
    void claim();
    /// Plays the closing, leaves the home layer and calls `then`.
    void WorkplaceGameLayerAni(engine::Callback then, Sounding sounding = Sounding::withSound);

    engine::Node* previewPage_;
    engine::Node* openingPage_;
    engine::Widget* claimButton_;

    // Of one showing.
    GameMetreLevelModifier* home_ = nullptr;
    engine::Weak<engine::Node> effects_;  ///< Holds the particles, and runs the timed steps.
    engine::Weak<engine::Rig> box_;
    BoxKind kind_ = BoxKind::preview;
    Phase phase_ = Phase::leaving;
    BoxReward reward_{};
    bool countdownDone_ = false;
    /// The count toward the next stir of the blue box, while `idleCycle_` says that it waits to be opened.
    float idleTimer_ = 0;
    bool idleCycle_ = false;
};
