#pragma once

#include <optional>

#include "level/level_ui.h"

struct Hud;

/// Points that the board awards beyond those of single bubbles.
struct Bonus {
    int points = 0;
    float delay = 0;
    engine::Vec2 at;
    bool fromFall = false;  ///< Has a popup of its own, without words.
    bool praise = false;
    int comboLevel = 0;
    bool comboStep = false;  ///< The combo has just reached that level.
};

/// Whether a popup shows words, and which; without a text it keeps the one it had.
struct ScoreWords {
    bool shown = false;
    std::optional<TextId> text;
};

/// Shows bonuses with their words and sounds, and adds them to the score as they fade.
class ScorePopups {
public:
    explicit ScorePopups(Hud& hud);

    void reset() { praiseCount_ = 0; }
    void show(const Bonus& bonus);

private:
    struct Popup {
        engine::Node* node;
        engine::Label* words;
        engine::TextWidget* points;
    };

    static Popup popupIn(engine::Node* root, ResourceId entry);
    static void pop(const Popup& popup, const Bonus& bonus, ScoreWords words);
    /// Adds the points of a popup that has faded.
    void AddScoreLanternToWriteNum(int points);
    /// The next of the four praise sounds.
    void extraIntegrateSoundEffect_2(float wait);
    /// The sound of a combo level, with the board's show.
    void extraIntegrateSoundEffect(float wait, int comboLevel);

    Hud& hud_;
    Popup burstPopup_;
    Popup fallPopup_;
    size_t praiseCount_ = 0;
};
