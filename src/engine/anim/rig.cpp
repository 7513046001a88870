/*
 * Plays named keyframe animations on a tree of picture parts. Stepping moves nothing but the frame
 * counters of the running tracks; the pose is rebuilt by currentPose whenever it is drawn, frozen
 * or asked for. It starts from the frozen pose, or else the setup pose, lays the tracks over it in
 * rising order of number, and puts worn pictures on last. Drawing then makes one context per part,
 * parents first, and paints the parts in the file's own drawing order.
 */
#include "engine/anim/rig.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/rig_file.h"

namespace engine {
namespace {

/// Keeps rounding from putting off the end of an animation by a step.
constexpr double frameSlack = 1e-3;

// Clamps before the cast, because converting a float outside the target's range is undefined; a
// sample of 260 gives 255.
std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f));
}

/// A part's context from its parent's: place, tint, opacity and visibility are all handed down.
DrawContext contextOf(const Pose& pose, const DrawContext& outer) {
    using enum Property;
    DrawContext context = outer;
    context.toWorld =
        outer.toWorld * Transform::placing({pose[x], pose[y]}, pose[rotation], {pose[scaleX], pose[scaleY]});
    context.paint.color = outer.paint.color * Color{channel(pose[red]), channel(pose[green]), channel(pose[blue])};
    // Visibility is a factor here, so 0 hides the part and, through the handed-down alpha, all
    // that hangs from it.
    context.paint.alpha *= pose[visible] * std::clamp(pose[opacity] / 255, 0.f, 1.f);
    return context;
}

const SpriteFrame* pictureIn(const RigFile& file, const Pose& pose) {
    const int index = static_cast<int>(pose[Property::picture]);
    return index == noPicture ? nullptr : file.pictures[index].get();
}

}  // namespace

Rig::Rig(std::string_view file, float dataScale) : file_(RigFile::load(file)), dataScale_(dataScale) {
    setAnimated(true);
}

Rig::Rig(std::string_view file, std::string_view atlas, float dataScale) : Rig(file, dataScale) {
    if (!files().exists(atlas)) reportMissing("file", atlas);
}

void Rig::clearTracks() {
    // Must come before the clear, since currentPose reads the tracks.
    frozenPose_ = currentPose();
    tracks_.clear();
}

void Rig::setToSetupPose() {
    frozenPose_.clear();
    worn_.clear();
}

std::string_view Rig::animation(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? std::string_view() : found->second.entries.front().animation->name;
}

bool Rig::hasAnimation(std::string_view animation) const {
    return std::ranges::count(file_->animations, animation, &RigAnimation::name) > 0;
}

bool Rig::wear(std::string_view slot, std::string_view skin) {
    const auto pictures = file_->skins.find(std::string(skin));
    if (pictures == file_->skins.end()) return false;
    const auto picture = pictures->second.find(std::string(slot));
    if (picture == pictures->second.end()) return false;
    worn_[file_->partIndex(slot)] = picture->second;
    return true;
}

std::string_view Rig::pictureOf(std::string_view slot) const {
    const int part = file_->partIndex(slot);
    const SpriteFrame* picture = part < 0 ? nullptr : pictureIn(*file_, currentPose()[part]);
    return picture ? picture->name : std::string_view();
}

void Rig::animate(float seconds) {
    for (auto& [number, track] : tracks_) track.advance(static_cast<double>(seconds) * timeScale_ * framesPerSecond);
}

void Rig::draw(const DrawContext& context) {
    std::vector<Pose> pose = currentPose();
    // Negating both the scale and the turn mirrors the finished picture: a root at 30 degrees and
    // scale 1 becomes -30 and -1. Its position stays, and the pose is a copy, so nothing builds up
    // from one drawing to the next.
    if (flippedX_ && !pose.empty()) {
        pose.front()[Property::scaleX] *= -1;
        pose.front()[Property::rotation] *= -1;
    }
    DrawContext root = context;
    root.toWorld = context.toWorld * Transform::placing({}, 0, {dataScale_, dataScale_});

    std::vector<DrawContext> contexts;
    contexts.reserve(pose.size());
    for (const RigPart& part : file_->parts) {
        contexts.push_back(contextOf(pose[contexts.size()], part.parent < 0 ? root : contexts[part.parent]));
        contexts.back().paint.additive = part.additive;
    }
    for (const int part : file_->drawingOrder) {
        const SpriteFrame* picture = pictureIn(*file_, pose[part]);
        if (!picture || contexts[part].paint.alpha <= 0) continue;
        // At density 2 a picture of 200 by 80 shows as 100 by 40; with an offset of (10, 0) its
        // bottom-left corner lies at (-40, -20).
        const Size size{picture->size.width / file_->density, picture->size.height / file_->density};
        drawFrame(contexts[part], *picture, {file_->parts[part].offset - size.centre(), size});
    }
}

void Rig::Track::advance(double frames) {
    frame += frames;
    // Looping is not asked about, so a queued entry also ends a loop at the close of its round.
    // The overshoot carries over: frame 32 of a 30-frame animation becomes frame 2 of the next.
    while (entries.size() > 1 && frame + frameSlack >= entries.front().animation->frames) {
        frame = std::max(0.0, frame - entries.front().animation->frames);
        entries.pop_front();
    }
    const auto [animation, looping] = entries.front();
    if (frame > animation->frames) frame = looping ? std::fmod(frame, animation->frames) : animation->frames;
}

const RigAnimation* Rig::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(file_->animations, name, &RigAnimation::name);
    if (found != file_->animations.end()) return &*found;
    reportMissing("animation", file_->name + "/" + std::string(name));
    return nullptr;
}

void Rig::start(std::string_view animation, int track, bool looping) {
    // An unknown name leaves the track playing; enqueue still reports it.
    if (hasAnimation(animation)) tracks_.erase(track);
    enqueue(animation, track, looping);
}

void Rig::enqueue(std::string_view animation, int track, bool looping) {
    const RigAnimation* found = findAnimation(animation);
    if (!found) return;
    // A new entry on any track gives up the frozen pose, so properties without keys fall back to
    // the setup pose.
    frozenPose_.clear();
    tracks_[track].entries.push_back({found, looping});
}

std::vector<Pose> Rig::currentPose() const {
    std::vector<Pose> pose = frozenPose_;
    if (pose.empty()) {
        pose.reserve(file_->parts.size());
        for (const RigPart& part : file_->parts) pose.push_back(part.setup);
    }
    for (const auto& [number, track] : tracks_) {
        for (const auto& [part, keys] : track.entries.front().animation->tracks) {
            pose[part][keys.property] = keys.sample(static_cast<float>(track.frame));
        }
    }
    for (const auto& [part, picture] : worn_) pose[part][Property::picture] = static_cast<float>(picture);
    return pose;
}

}  // namespace engine
