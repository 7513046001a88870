#pragma once

#include "level/level_ui.h"

struct Hud;

/// The sign that drops in with a message. Nothing can be fired or tapped while it shows.
class MessageBanner {
public:
    explicit MessageBanner(Hud& hud);

    /// Writes the captions in the player's language.
    void updateBird();
    void showFewShots();
    /// Wishes luck after a continue.
    void ShowComeLuckPanel();
    bool isShown() const { return banner_->visible(); }

private:
    void drop(engine::Node* message, float staySeconds, float leaveSeconds, float leaveX = 361);

    engine::Node* banner_;
    engine::Label* fewShots_;
    engine::Label* goodLuck_;
};
