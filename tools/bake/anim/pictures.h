#pragma once

#include <functional>
#include <optional>

#include "bake/anim/value.h"
#include "engine/base/geometry.h"

namespace bake {

/// The design size of the picture with that plain name, if there is one.
using PictureSizes = std::function<std::optional<engine::Size>(const std::string&)>;

/// The pictures that one baked file refers to. A name that no picture has fails the bake.
class PictureList {
public:
    explicit PictureList(const PictureSizes& sizes) : sizes_(sizes) {}

    engine::Size sizeOf(const Value& name) const;
    /// Adds the picture if it is new. An empty name or "none" is `noPicture`.
    int indexOf(const Value& name);
    const std::vector<std::string>& names() const { return names_; }

private:
    const PictureSizes& sizes_;
    std::vector<std::string> names_;
};

}  // namespace bake
