#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/widget.h"

namespace drive {

struct ShownText {
    std::string path;
    std::string text;
    engine::Rect box;
    std::optional<float> fontSize;  ///< As it appears, in design units. Digits cut from a picture have none.
};

struct ShownButton {
    std::string path;
    engine::Rect box;
    bool enabled = false;
    bool reachable = false;  ///< A touch at its centre would reach it.
};

/// What is on screen, back to front.
struct View {
    std::vector<ShownText> texts;
    std::vector<ShownButton> buttons;

    bool shows(std::string_view text) const;
};

View viewOfStage();

/// Whether `path` ends with the whole names in `ending`.
bool pathEndsWith(std::string_view path, std::string_view ending);

/// The visible nodes of the running scene whose path ends so, back to front.
std::vector<engine::Node*> visibleNodesAt(std::string_view ending);

/// Whether a touch at the centre of the widget would reach it now.
bool isReachable(const engine::Widget& widget);

}  // namespace drive
