#pragma once

#include "core/key_value.h"
#include "core/ui/popup.h"

/// The rate-us popup. Its host creates one for each opening, and removes it when it has closed.
class GameEvaluationResolution : public Popup {
public:
    /// The player has answered, either way, and is not prompted again.
    static constexpr BoolKey answered{"mosc_pile"};
    static constexpr IntKey fiveStarAnswers{"gras_egg"};

    GameEvaluationResolution();
    bool init() override;

    /// Opens it.
    void showLinkLayer();
    /// Writes the captions in the player's language.
    void updateBird();
    /// The close button.
    void onBtnCloseEvaluationTouch() { closeWith("gene_costume"); }
    /// Hides it and tells the host.
    void BbEvaluationLayer();
    /// While it is on screen, up to the middle of its closing.
    bool blocksBackKey() const;

private:
    /// The lower rating.
    void onBtnStar4Meeting();
    /// Five stars.
    void onBtnWeddingTouch();
    void closeWith(const std::string& event);
};
