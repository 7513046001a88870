#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

/// The keyframes of a layout file, bound by name to a node's subtree and played at 60 frames a second as an action
/// of that node. A handle: copies share one timeline, which plays on without them. An empty one does nothing.
class Timeline {
public:
    Timeline() = default;

    /// Binds the timeline of `file` to `node`, in place of an earlier one of that file. Nothing moves yet.
    static Timeline run(Node* node, std::string_view file);

    /// Shows frame `from` at once, plays to `to` and stays there.
    void play(int from, int to) const { start(from, to, false); }
    void loop(int from, int to) const { start(from, to, true); }
    void pose(int frame) const { play(frame, frame); }

    /// The frame that shows.
    int frame() const;
    bool playing() const;
    explicit operator bool() const { return player_ != nullptr; }

private:
    class Player;

    void start(int from, int to, bool looping) const;

    std::shared_ptr<Player> player_;
};

}  // namespace engine
