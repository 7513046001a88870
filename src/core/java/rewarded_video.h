#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

// One rewarded video is awaited at a time. A feature calls `requestVideo`; the running scene's tick calls
// `deliverWatchedVideo`. No feature keeps a pending flag of its own.

struct VideoRequest {
    int placement = 0;     ///< Reported as "video_rewarded_%d" when the reward is taken.
    std::string adLabel;   ///< Sent as the value of "request_video_ad", if there is one.
    std::string tapEvent;  ///< The analytics event of the tap, if there is one.
};

/// Whether a rewarded video may be offered now. It includes `canShowDislike`.
bool isToReady();

/// Has the Java side show a video, in place of any that is still awaited; false, and nothing happens, when none may be
/// offered. `reward` runs at most once, and never after `owner` has left the stage or the `Popup` that it is or lies
/// in has begun to close. So a popup that closes as it asks names the scene as the owner.
[[nodiscard]] bool requestVideo(const VideoRequest& request, engine::Node* owner, std::function<void()> reward);

/// Pays the awaited video if it has been watched. A watched video that nobody awaits stays flagged.
bool deliverWatchedVideo();
/// Whether the awaited video belongs to `node` or to something inside it.
bool awaitsVideo(const engine::Node* node);
/// Forgets the awaited video if `awaitsVideo(node)`.
void cancelVideo(const engine::Node* node);

// What the above is made of.

/// Records the placement of the video being requested.
void WaveRequestVideoType(int placement);
/// Whether a video was watched to the end and not yet consumed.
bool RoosterVideoWatched();
/// Consumes the watched video, and reports its placement.
void setVideoModifierRead();
