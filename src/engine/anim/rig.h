#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/keyframes.h"
#include "engine/scene/node.h"

namespace engine {

struct RigAnimation;
struct RigFile;

/// A tree of pictures with named animations. It has no size: its origin stands at its position.
/// Stepping only counts time; the pose is worked out when it is drawn.
class Rig : public Node {
public:
    Rig() : Rig("") {}
    /// `file` may leave out its ".skel". `dataScale` sizes the figure, and not the node's children.
    explicit Rig(std::string_view file, float dataScale = 1);
    /// An atlas only lists a rig's pictures, which lie in the common sheets; an absent one is recorded as missing.
    Rig(std::string_view file, std::string_view atlas, float dataScale = 1);

    // Where tracks key the same property, the higher one shows. An unknown name is recorded, and changes nothing.

    /// Replaces what the track plays and has queued, and stays on the last frame.
    void play(std::string_view animation, int track = 0) { start(animation, track, false); }
    void loop(std::string_view animation, int track = 0) { start(animation, track, true); }
    /// Follows when the one before has ended or, if that loops, has ended a round. On an empty track it starts at once.
    void queue(std::string_view animation, int track = 0) { enqueue(animation, track, false); }
    void queueLoop(std::string_view animation, int track = 0) { enqueue(animation, track, true); }

    /// Stops everything. The pose stays until something is played or the setup pose is restored.
    void clearTracks();
    /// Drops that pose, and the pictures put on by `wear`. Running animations go on.
    void setToSetupPose();

    /// What the track shows; empty when it shows nothing.
    std::string_view animation(int track = 0) const;
    bool hasAnimation(std::string_view animation) const;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    /// Mirrors the figure where it stands, even if that is beside the origin.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool flippedX() const { return flippedX_; }

    /// Puts a skin's picture for one slot on this rig, whatever it plays. False when there is no such picture.
    bool wear(std::string_view slot, std::string_view skin);
    /// The name of the picture that a slot shows now; empty for none.
    std::string_view pictureOf(std::string_view slot) const;

protected:
    void animate(float seconds) override;
    void draw(const DrawContext& context) override;

private:
    struct Entry {
        const RigAnimation* animation;
        bool looping;
    };
    struct Track {
        std::deque<Entry> entries;  ///< The first one plays; there is at least one.
        double frame = 0;

        void advance(double frames);
    };

    const RigAnimation* findAnimation(std::string_view name) const;
    void start(std::string_view animation, int track, bool looping);
    void enqueue(std::string_view animation, int track, bool looping);
    std::vector<Pose> currentPose() const;

    std::shared_ptr<const RigFile> file_;
    std::map<int, Track> tracks_;
    std::vector<Pose> frozenPose_;
    std::map<int, int> worn_;  ///< Picture by part.
    float dataScale_;
    float timeScale_ = 1;
    bool flippedX_ = false;
};

}  // namespace engine
