#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/rig.h"
#include "engine/ui/sprite.h"
#include "online/reply_lists.h"

// What the four promo surfaces have in common.

/// The image's file name up to its first ".".
std::string imageStem(const GameInfo& game);

/// Adds the hidden badge that marks a game which the player has not tapped yet.
engine::Rig* addNewBadge(engine::Node* parent, engine::Vec2 position, float scale, int zOrder = 0);
/// Loops one of the badge's animations, and shows it if `untapped`.
void showNewBadge(engine::Rig* badge, std::string_view animation, bool untapped);

/// A place for an advertised game's picture, cut to the shape of a mask, which it shows until there is a picture.
class PromoPicture : public engine::Node {
public:
    /// Pictures are stretched to `size`.
    PromoPicture(std::string_view mask, engine::Size size);

    /// Shows the game's picture, and calls `arrived`, as soon as it is in the cache; never if it cannot be had.
    void fetch(const GameInfo& game, std::function<void()> arrived);
    /// Shows it if it is in the cache now.
    bool showCached(const GameInfo& game);

    /// The size of the picture before it was stretched.
    engine::Size naturalSize() const { return naturalSize_; }

private:
    void place(engine::Frame frame);

    engine::Size pictureSize_;
    engine::Size naturalSize_;
    engine::Sprite* sprite_;
};

/// Whether the game's picture is in the cache.
bool hasCachedPicture(const GameInfo& game);
