#pragma once

#include <optional>

#include "engine/anim/rig.h"
#include "shop/bonus/peg_board.h"
#include "shop/bonus/prize_reveal.h"
#include "shop/grants/success_banner.h"
#include "shop/hosting/hosting_layer.h"

/// The ball-drop scene: a ball falls through pegs into one of nine prize bins.
class GameJackpotScene : public HostingLayer {
public:
    /// A ball that has won nothing by then is taken back, and the drop refunded.
    static constexpr float longestDrop = 30;

    static engine::Scene* createScene();

    explicit GameJackpotScene(engine::PhysicsWorld* world);
    bool init() override;
    void update(float seconds) override;

    /// Awards and celebrates the prize of a bin.
    void StringSuccess(int bin);
    /// Makes the ball ready for the next drop.
    void ConnectJackpotState();
    /// Rewrites the coin labels.
    void updateDiscoNum();
    /// Rewrites the captions.
    void updateBird() override;

    // No flow calls these.

    void setPhyWorld(engine::PhysicsWorld* world);
    /// Pops the icon of a bin.
    void showAgeSuccessAni(int bin);
    /// The confetti from both sides, without the fanfare.
    void NinthSuccessParticle2() { prize_->NinthSuccessParticle2(); }
    /// Shows a node for a moment, fading in and out.
    static void BaseballGetGoldAni(engine::Node* node) { ::BaseballGetGoldAni(node); }
    /// Removes the pack panel at once.
    void WitnessCoinsBonusLayer();
    /// Opens the free-coins popup over the scene.
    void showFreeWetPrizeMoreLayer();
    void closeFreeCoinsAndMoreLayer() override;

protected:
    void refreshCoinLabels() override;

private:
    enum class Ball { ready, falling, inShaft, paid };

    void wireButtons();
    void addRigs();

    /// The drop button.
    void YetBtnDropTouch();
    /// The back button.
    void onBtnWearTouch();
    /// The prize panel's close button.
    void onBtnCloseCryptographyJitTouch();
    void onContactBegin(const engine::Body& one, const engine::Body& other);

    void release();
    void takeBackAndRefund(bool wasFree);
    void awardSideBin();
    void catchInShaft();
    PrizeIcon grantPrize(int bin);
    void showDropCost();

    engine::Ref<engine::PhysicsWorld> world_;
    Layout* layout_ = nullptr;
    engine::Widget* dropButton_ = nullptr;
    engine::Widget* backButton_ = nullptr;
    engine::Widget* closeButton_ = nullptr;
    engine::Rig* lights_ = nullptr;
    std::optional<PegBoard> board_;
    std::optional<PrizeReveal> prize_;
    Ball ball_ = Ball::ready;
};
