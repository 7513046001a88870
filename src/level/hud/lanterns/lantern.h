#pragma once

#include "level/hud/lanterns/lantern_rules.h"
#include "level/level_ui.h"

/// One lantern of the HUD: its charge, its button and its motion.
class Lantern {
public:
    Lantern(engine::Node* rack, const RackLantern& lanternKind, int price);

    engine::Widget* button() const { return button_; }
    bool showsPrice() const { return coin_->visible(); }

    /// A level play starts: empties and hides it.
    void reset(float chargeRate);
    void enter();
    /// Moves its bar; true when it has just become full.
    bool tick();
    /// Its idle motion; once a second.
    void updateOdbcLanternAniNormal();
    /// Swings, to remind the player of it.
    void hint();
    /// Shows its price, or that it is ready.
    void showReady(bool ready);
    /// It gives its light away.
    void release();
    /// Stops whatever its button was doing, upright.
    void stopButton();
    /// Two bursts of light on the button, after these waits.
    void flare(float firstWait, float secondWait);
    /// Writes the caption in the player's language.
    void updateBird();

    const RackLantern& kind;
    LanternSlot slot;
    /// The longest flight of a spark that is under way; the charge waits that long.
    float chargeDelay = 0;

private:
    /// Plays these animations once each, and then loops the last.
    void updateOdbcLanternAni(std::initializer_list<std::string_view> once, std::string_view loop = {});
    /// The effect of becoming full.
    void swingLanternHeight();

    engine::Widget* button_;
    engine::Vec2 home_;
    engine::Timeline hint_;
    engine::LoadingBar* bar_;
    engine::Node* coin_;
    engine::TextWidget* price_;
    engine::Label* readyMark_;
    engine::Rig* rig_;
    int idleSeconds_ = 0;
};
