#pragma once

#include <array>

#include "level/level_ui.h"

struct Hud;

/// The score, and the bar that follows it past three stars.
class StarBar {
public:
    explicit StarBar(Hud& hud);

    void reset();
    /// Only points that come after the win award stars.
    void addScore(int points, bool won);
    /// Moves the bar a step toward the score, and lights a star that it has passed.
    void tick();
    /// The stars earned, going by the bar as it shows.
    int countStars();
    /// The same, going by the score.
    void updateBusstationCount() { award(scorePercent_); }

private:
    struct Star {
        engine::Node* mark = nullptr;
        engine::Node* lit = nullptr;
        engine::Node* burst = nullptr;
        float percent = 0;
    };

    float percentOf(int score) const;
    void award(float percent);
    void light(const Star& star);

    Hud& hud_;
    engine::Node* group_;
    engine::LoadingBar* bar_;
    engine::Node* tip_;
    engine::Node* tipSparkle_;
    engine::TextWidget* score_;
    std::array<Star, 3> stars_;
    float scorePercent_ = 0;
    int starCount_ = 0;
};

/// The sparks of a star on the score bar, and of a panda reaching the target icon.
inline constexpr std::string_view starSparks = "zemko_pacan_may.plist";
