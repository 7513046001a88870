#pragma once

#include <optional>

#include "level/level_ui.h"

struct Hud;

enum class ShowPlayGuideType { matching, cuttingLoose, wallBounce, lanterns, item };

/// The panel that explains a basic of the game, and keeps the board shut until it has closed. It removes itself.
class PlayGuide : public Layout {
public:
    /// The guide that a level begins with.
    static std::optional<ShowPlayGuideType> typeFor(int levelIndex);

    PlayGuide(Hud& hud, ShowPlayGuideType type);

    /// Whether only its buttons and the back key close it.
    bool waitsForButton() const;
    /// Closes it.
    void closePlayGuidePlaceholderScore();

private:
    /// Its play and close buttons.
    void onDullPlayTouch();
    /// The end of its closing.
    void DcomPlayGuideDnaLayer();

    Hud& hud_;
    ShowPlayGuideType type_;
    engine::Node* dimmer_;
    engine::Widget* button_;
    engine::Node* pointer_;
    bool closing_ = false;
};
