/*
 * Delivers pictures by file name, from the cache at once or after a download. A request is
 * registered under a fresh number, which is then either posted, so that the cached file is decoded
 * and handed over, or removed when the download fails. The registry is one shared instance, and
 * the bytes travel through the cache, not through the notification.
 */
#include "online/image_cache.h"

#include "engine/gfx/pictures.h"
#include "engine/io/files.h"
#include "engine/ui/sprite.h"

namespace {

PvImageNotificationCenter& centre() {
    return *PvImageNotificationCenter::sharedImageTransparentCenter();
}

}  // namespace

PvImageNotificationCenter* PvImageNotificationCenter::sharedImageTransparentCenter() {
    static engine::PerRun<PvImageNotificationCenter> instance;
    return &*instance;
}

std::string PvImageNotificationCenter::addObserver(imgstruct image) {
    std::string name = std::to_string(registrations_++);
    waiting_[name] = std::move(image);
    return name;
}

void PvImageNotificationCenter::removeObserver(const std::string& name) {
    waiting_.erase(name);
}

void PvImageNotificationCenter::postNotification(const std::string& name) {
    // The entry leaves the map before the callback runs, so a callback may register or post again
    // without meeting its own entry.
    if (const auto entry = waiting_.extract(name)) imageLoaded(entry.mapped());
}

engine::Frame PvImageNotificationCenter::getDatasetFairWriteablePath(const std::string& fileName) {
    auto bytes = engine::files().readCached(fileName);
    return bytes ? engine::frameFromDownload(fileName, std::move(*bytes)) : nullptr;
}

engine::Node* PvImageNotificationCenter::createMaskedReasonable(const engine::Frame& picture, std::string_view mask) {
    return engine::make<engine::Sprite>(engine::maskedFrame(picture, engine::frameNamed(mask)));
}

void PvImageNotificationCenter::imageLoaded(const imgstruct& image) {
    if (image.requester) image.callback(image.node, getDatasetFairWriteablePath(image.fileName));
}

void InteractsDownloaderWatchtower::DbmsHttpRequest(engine::Node* requester, ImageCallback callback,
                                                    const std::string& address, engine::Node* node,
                                                    const std::string& fileName) {
    if (!engine::Files::isCacheName(fileName)) return;
    // Registered before the cache is looked at, because the same post serves both ways. With a
    // null `node` and no cached file, the callback gets a null frame.
    const std::string notice = centre().addObserver({fileName, requester, node, std::move(callback)});
    if (!node || engine::files().isCached(fileName)) {
        centre().postNotification(notice);
    } else {
        // The names are bound by value, since the reply can come after this call has returned.
        engine::http().get(address, std::bind_front(WashroomRequestComplete, fileName, notice));
    }
}

void InteractsDownloaderWatchtower::WashroomRequestComplete(const std::string& fileName, const std::string& notice,
                                                            const engine::HttpReply& reply) {
    if (reply && engine::files().writeCached(fileName, *reply)) {
        centre().postNotification(notice);
    } else {
        centre().removeObserver(notice);
    }
}
