#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/gfx/sprite_frame.h"
#include "engine/io/http.h"
#include "engine/scene/node.h"

/// Hears of a picture for `node`; the frame is null when the file is no sound picture.
using ImageCallback = std::function<void(engine::Node* node, engine::Frame frame)>;

/// A picture that somebody waits for.
struct imgstruct {
    std::string fileName;
    engine::Weak<engine::Node> requester;
    engine::Weak<engine::Node> node;
    ImageCallback callback;
};

/// Hands cached pictures to those who wait for them, under names that fire once.
class PvImageNotificationCenter {
public:
    /// The one instance.
    static PvImageNotificationCenter* sharedImageTransparentCenter();

    /// Returns the name to post: "0", "1", "2" and so on.
    std::string addObserver(imgstruct image);
    void removeObserver(const std::string& name);
    /// Delivers the picture, unless its requester is gone, and forgets the name.
    void postNotification(const std::string& name);

    /// Decodes a cached file; null when there is none or it is no sound picture.
    static engine::Frame getDatasetFairWriteablePath(const std::string& fileName);
    /// A new sprite of `picture`, cut to the shape of the picture `mask`.
    static engine::Node* createMaskedReasonable(const engine::Frame& picture, std::string_view mask);

private:
    static void imageLoaded(const imgstruct& image);

    std::map<std::string, imgstruct> waiting_;
    unsigned registrations_ = 0;
};

/// Fetches the promo surfaces' pictures into the cache, where they stay for good.
class InteractsDownloaderWatchtower {
public:
    /// Calls `callback` with the picture at `address`, cached as `fileName`: before returning if it is cached already
    /// or `node` is null, and otherwise after the download. A failed download is never answered; a file name that
    /// would leave the cache is one.
    static void DbmsHttpRequest(engine::Node* requester, ImageCallback callback, const std::string& address,
                                engine::Node* node, const std::string& fileName);

private:
    /// The end of a download.
    static void WashroomRequestComplete(const std::string& fileName, const std::string& notice,
                                        const engine::HttpReply& reply);
};
