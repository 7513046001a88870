#pragma once

#include <optional>
#include <string>

#include "engine/runtime.h"

/// A question or a notice of the desktop program. It is drawn over the game and is no part of any scene; the
/// desktop's own message boxes need fonts or programs that not every machine has.
class Dialog {
public:
    /// With an empty `no` there is only one button.
    Dialog(const std::string& title, const std::string& text, const std::string& yes, const std::string& no);

    /// A click on a button answers; so do Return (yes) and the back key (no).
    void take(const engine::Input& input);
    std::optional<bool> answer() const { return answer_; }
    void draw(engine::Canvas& canvas) const { root_->render({canvas}); }

private:
    std::optional<bool> buttonAt(engine::Vec2 point) const;

    engine::Ref<engine::Node> root_;
    engine::Node* yesButton_;
    engine::Node* noButton_;
    std::optional<bool> pressed_;
    std::optional<bool> answer_;
};
