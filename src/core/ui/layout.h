#pragma once

#include "core/ui/nodes.h"
#include "engine/anim/timeline.h"

/// A stretch of a timeline.
struct Frames {
    int first = 0;
    int last = 0;

    constexpr float seconds() const { return static_cast<float>(last - first) / 60; }
};

/// The nodes of a layout file together with its timeline: `auto* bar = add<Layout>(topBarLayout);`.
/// It stands as the file was written until something is played.
class Layout : public engine::Node {
public:
    explicit Layout(ResourceId file);

    void play(Frames frames);
    void loop(Frames frames);
    void pose(int frame) { play({frame, frame}); }
    /// Plays `opening`; `idle` begins to loop when its first frame is due.
    void playThenLoop(Frames opening, Frames idle);

    /// The frame that shows.
    int frame() const { return timeline_.frame(); }

private:
    engine::Timeline timeline_;
};

/// Runs the timeline of a layout file on a node inside some other layout.
engine::Timeline runTimeline(engine::Node* node, ResourceId file);
