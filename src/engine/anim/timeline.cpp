/*
 * Binds the keyframe tracks of a layout file to nodes below an owner and plays them as an action
 * of that owner. Construction resolves each path once; starting shows the first frame, then hands
 * the owner a runner that advances the frame and writes the sampled values to the bound nodes. The
 * runner shares ownership of the player, so playing outlasts the handle. One tag per file name
 * lets a new start replace the running one.
 */
#include "engine/anim/timeline.h"

#include <cmath>

#include "engine/anim/layout_file.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

/// Keeps rounding from putting off a frame by a step.
constexpr double frameSlack = 1e-3;

/// An action tag of this file's own, far below any that the game uses.
int actionTagFor(std::string_view file) {
    static PerRun<std::map<std::string, int>> tags;
    constexpr int firstTag = -1'000'000;
    // The size is read before the insertion, so the first file gets -1000000 and the next
    // -1000001; a known file keeps its tag, as emplace then changes nothing.
    return tags->emplace(file, firstTag - static_cast<int>(tags->size())).first->second;
}

/// The child of that name, looking through unnamed nodes.
Node* namedChild(const Node& parent, const std::string& name) {
    for (Node* child : parent.children()) {
        if (child->name() == name) return child;
        // A named child that doesn't match is not entered, so a path must list every named node on
        // the way.
        if (Node* inner = child->name().empty() ? namedChild(*child, name) : nullptr) return inner;
    }
    return nullptr;
}

Node* follow(Node* node, const std::vector<std::string>& path) {
    for (const std::string& name : path) {
        node = namedChild(*node, name);
        if (node) continue;
        reportMissing("node", name);
        return nullptr;
    }
    return node;
}

}  // namespace

class Timeline::Player {
public:
    Player(Node& owner, std::string_view file)
        : file_(LayoutFile::load(file)), variant_(file_->forThisScreen()), owner_(&owner), tag_(actionTagFor(file)) {
        for (const NodeTracks& keys : variant_.timeline) bindings_.push_back({follow(&owner, keys.path), &keys});
        owner.stopActions(tag_);
    }

    static void start(const std::shared_ptr<Player>& self, int from, int to, bool looping) {
        Node* owner = self->owner_;
        if (!owner) return;
        owner->stopActions(self->tag_);
        self->show(from);
        // An empty range only shows its frame; no action runs, so playing() is false.
        if (to <= from) return;
        Action::Runner runner = [self, from, to, looping](const Action::Target&, double seconds) {
            // Nullopt keeps the action going; a number ends it.
            return self->advance(seconds, from, to, looping) ? std::nullopt : std::optional(0.0);
        };
        owner->run(Action([runner](Node&) { return runner; }), self->tag_);
    }

    int frame() const { return static_cast<int>(frame_ + frameSlack); }
    bool playing() const { return owner_ && owner_->runs(tag_); }

private:
    struct Binding {
        Weak<Node> node;
        const NodeTracks* keys;
    };

    /// Whether it goes on.
    bool advance(double seconds, int from, int to, bool looping) {
        const double next = frame_ + seconds * framesPerSecond;
        const bool ended = next + frameSlack >= to;
        // Looping from 10 to 40, a step to 41.5 shows 11.5; played once, it shows 40. The max
        // keeps a step that ended within the slack from landing before `from`.
        show(!ended ? next : looping ? from + std::max(0.0, next - to) : to);
        return looping || !ended;
    }

    void show(double frame) {
        frame_ = frame;
        for (const Binding& binding : bindings_) {
            Node* node = binding.node;
            if (!node) continue;
            for (const KeyTrack& track : binding.keys->tracks) {
                const float value = track.sample(static_cast<float>(frame));
                track.property == Property::picture ? setPicture(*node, value)
                                                    : setProperty(*node, track.property, value);
            }
        }
    }

    void setPicture(Node& node, float index) const {
        // Here noPicture leaves the present picture standing, where a rig would draw none.
        if (index == noPicture) return;
        const std::string& name = variant_.pictures[static_cast<std::size_t>(index)];
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (sprite && (!sprite->frame() || sprite->frame()->name != name)) sprite->setFrame(name);
    }

    std::shared_ptr<const LayoutFile> file_;
    // Initialised through file_, so it must be declared after it.
    const LayoutFile::Variant& variant_;
    Weak<Node> owner_;
    int tag_;
    std::vector<Binding> bindings_;
    double frame_ = 0;
};

Timeline Timeline::run(Node* node, std::string_view file) {
    Timeline timeline;
    if (node) timeline.player_ = std::make_shared<Player>(*node, file);
    return timeline;
}

int Timeline::frame() const {
    return player_ ? player_->frame() : 0;
}

bool Timeline::playing() const {
    return player_ && player_->playing();
}

void Timeline::start(int from, int to, bool looping) const {
    if (player_) Player::start(player_, from, to, looping);
}

}  // namespace engine
