#pragma once

#include "board/board_listener.h"
#include "engine/scene/action.h"

class ContinuePanel;
struct Hud;

/// The last chance after a game over: more shots for coins, for a video or from the lucky wheel, or giving up.
class ContinueDialog {
public:
    explicit ContinueDialog(Hud& hud);

    void reset();
    void open(GameOverType type);
    bool isShown() const;
    void showCoins();
    void tickSecond();

    /// The wheel has stopped on a continue.
    void winWinterSubsetPlayOn();
    /// The wheel's free spin was used: starts the wait for the next.
    void FacilityEquivalentFreeSpinTime();

private:
    struct Closing {
        int firstFrame;
        float seconds;
    };
    static constexpr Closing quickly{305, 0.25f}, afterPleaPaid{295, 35 / 60.0f}, afterPleaRefused{285, 35 / 60.0f};

    void build();
    bool offersVideo() const;
    void offerWheel();
    int step() const;

    /// The buy button, or with `video` the video button.
    void onCreationBuyLongestTouch(bool video);
    void continueAfterSkull();
    void continueForCoins();
    void deliverStep(int bought);
    void askForVideo();
    /// The video has been watched.
    void closePartnerBtnSupposeAddBall();
    /// The wheel button.
    void RedBtnTurntableTouch();
    /// The give-up and close buttons.
    void onCorbaCloseAddFlushLayerTouch();
    void giveUp();

    void close(Closing closing, engine::Callback closed = {});
    /// The end of every closing.
    void JustAddBubbleLayer();

    Hud& hud_;
    ContinuePanel* panel_ = nullptr;  // Built at the first game over.
    int videoContinuesLeft_ = 0;
    bool skullHit_ = false;
    bool busy_ = false;
    bool pleaShown_ = false;
    bool declined_ = false;
    bool freeSpinClockOn_ = false;
};
