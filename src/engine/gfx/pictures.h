#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/gfx/sprite_frame.h"

namespace engine {

/// Picture files are baked at two pixels to the unit; one whose name holds this mark, at one.
constexpr std::string_view onePixelToTheUnit = "@1x.";

/// Makes the frames of a sheet (a .plist file) known. Loading it again does nothing.
void loadSheet(std::string_view file);

/// The sheet frame or the picture file of that name; null, and recorded as missing, when there is neither.
Frame frameNamed(std::string_view name);

/// Decodes the texture of that frame on another thread, unless it has been decoded before: for a large sheet that
/// would hold up the frame that first draws from it.
void decodeAhead(std::string_view name);

/// Has the renderer make the textures of these frames ready ahead of the frame that first draws them, a slice a
/// frame, in place of those that it was asked for before. A name that is no frame is recorded as missing.
void prepareAhead(const std::vector<std::string>& names);

/// A picture from outside, at one pixel to the unit; null unless `file` holds a sound PNG or JPEG of moderate size.
Frame frameFromDownload(std::string name, std::string file);

/// A copy of `picture` that is cut to the shape of `mask`, which is stretched over it. Null if either is.
Frame maskedFrame(const Frame& picture, const Frame& mask);

/// The pixels of a frame, at two to the unit. Decodes its texture.
Image imageOf(const SpriteFrame& frame);

/// Keeps an animation under a name; those already running are left alone.
void storeAnimation(const std::string& name, FrameAnimation animation);
/// Without frames, and recorded as missing, when none was stored.
FrameAnimation animationNamed(std::string_view name);

}  // namespace engine
