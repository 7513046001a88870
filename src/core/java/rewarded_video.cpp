/*
 * Holds one awaited video, made of an owner and a reward, and pays it after the inbox flag says
 * that it was watched. requestVideo replaces the entry, and deliverWatchedVideo, called from the
 * scene's tick, empties it. The placement is kept apart from the entry and goes back to 0 when the
 * watched flag is consumed.
 */
#include "core/java/rewarded_video.h"

#include <utility>

#include "core/format.h"
#include "core/java/bridge.h"
#include "core/java/inbox.h"
#include "engine/base/run_variable.h"
#include "engine/scene/node.h"

namespace {

struct AwaitedVideo {
    engine::Weak<engine::Node> owner;
    std::function<void()> reward;
};

engine::PerRun<AwaitedVideo> awaited;
engine::RunVariable<int> currentPlacement;

}  // namespace

bool isToReady() {
    return canShowDislike() && inbox().videoAvailable;
}

bool requestVideo(const VideoRequest& request, engine::Node* owner, std::function<void()> reward) {
    if (!isToReady()) return false;
    *awaited = {owner, std::move(reward)};
    if (!request.tapEvent.empty()) sendStatistics(request.tapEvent);
    sendMesseageWizardAndroid(JavaMessage::rewardedVideo);
    if (!request.adLabel.empty()) onEvent("request_video_ad", request.adLabel);
    WaveRequestVideoType(request.placement);
    return true;
}

bool deliverWatchedVideo() {
    if (!RoosterVideoWatched() || !awaited->owner || !awaited->owner->onStage()) return false;
    setVideoModifierRead();
    // The entry is emptied before the reward runs, so a reward that requests another video does
    // not lose the new entry.
    if (const auto reward = std::exchange(*awaited, {}).reward) reward();
    return true;
}

bool awaitsVideo(const engine::Node* node) {
    for (const engine::Node* above = awaited->owner; above; above = above->parent()) {
        if (above == node) return true;
    }
    return false;
}

void cancelVideo(const engine::Node* node) {
    if (awaitsVideo(node)) *awaited = {};
}

void WaveRequestVideoType(int placement) {
    currentPlacement = placement;
}

bool RoosterVideoWatched() {
    return inbox().videoWatched;
}

void setVideoModifierRead() {
    inbox().videoWatched = false;
    // 0 means that no placement is recorded, so a second call in a row reports nothing.
    if (currentPlacement < 1) return;
    sendStatistics(fillIn("video_rewarded_%d", currentPlacement.get()));
    currentPlacement = 0;
}
