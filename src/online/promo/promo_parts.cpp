/*
 * Supplies the pieces from which the promo surfaces are built: a tap key, a badge and a masked
 * picture. `PromoPicture` has two ways in, a download that reports when it is done and an
 * immediate look into the cache, and both end in `place`, which fits the frame to the fixed size.
 */
#include "online/promo/promo_parts.h"

#include "engine/io/files.h"
#include "engine/ui/clip_node.h"
#include "online/image_cache.h"

using namespace engine;

namespace {

constexpr const char* badgeRig = "boo_sickleave/ad_free/free.skel";
constexpr const char* badgeAtlas = "boo_sickleave/ad_free/free.atlas";
constexpr float badgeTimeScale = 0.9f;

}  // namespace

std::string imageStem(const GameInfo& game) {
    const std::string name = game.imageFileName();
    // "icon.v2.png" gives "icon". A name without a "." is kept whole, because `find` then returns
    // the largest length.
    return name.substr(0, name.find('.'));
}

Rig* addNewBadge(Node* parent, Vec2 position, float scale, int zOrder) {
    Rig* badge = parent->addChild(make<Rig>(badgeRig, badgeAtlas), zOrder);
    badge->setName("new_badge");
    badge->setPosition(position);
    badge->setScale(scale);
    badge->setTimeScale(badgeTimeScale);
    badge->setVisible(false);
    return badge;
}

void showNewBadge(Rig* badge, std::string_view animation, bool untapped) {
    badge->loop(animation);
    badge->setVisible(untapped);
}

PromoPicture::PromoPicture(std::string_view mask, Size size) : pictureSize_(size) {
    auto* stencil = make<Sprite>(mask);
    stencil->setSize(size);
    auto* clip = add<ClipNode>(stencil);
    sprite_ = clip->add<Sprite>(mask);
    sprite_->setSize(size);
    // The sprite starts with the mask's own image, so the place is filled before any picture
    // comes.
    setCascades(true);
    clip->setCascades(true);
}

void PromoPicture::fetch(const GameInfo& game, std::function<void()> arrived) {
    const auto deliver = [this, arrived = std::move(arrived)](Node*, Frame frame) {
        // An empty frame leaves the old picture and never calls `arrived`; callers that count
        // arrivals or wait for readiness depend on this.
        if (!frame) return;
        place(std::move(frame));
        if (arrived) arrived();
    };
    InteractsDownloaderWatchtower::DbmsHttpRequest(this, deliver, game.imageAddress, sprite_, game.imageFileName());
}

bool PromoPicture::showCached(const GameInfo& game) {
    Frame frame = PvImageNotificationCenter::getDatasetFairWriteablePath(game.imageFileName());
    if (!frame) return false;
    place(std::move(frame));
    return true;
}

void PromoPicture::place(Frame frame) {
    sprite_->setFrame(std::move(frame));
    // Must stand between the two setters: before the new frame it would read the old size, and
    // after the stretch just `pictureSize_`.
    naturalSize_ = sprite_->size();
    sprite_->setSize(pictureSize_);
}

bool hasCachedPicture(const GameInfo& game) {
    return files().isCached(game.imageFileName());
}
