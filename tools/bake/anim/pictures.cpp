/*
 * Checks picture names against the known sizes and numbers them in the order of their first use.
 */
#include "bake/anim/pictures.h"

#include <algorithm>

#include "engine/anim/keyframes.h"

namespace bake {

engine::Size PictureList::sizeOf(const Value& name) const {
    const std::optional<engine::Size> size = sizes_(name.text());
    if (!size) name.fail("unknown picture \"" + name.text() + "\"");
    return *size;
}

int PictureList::indexOf(const Value& name) {
    if (name.text().empty() || name.text() == "none") return engine::noPicture;
    // Called for its check alone, so an unknown name fails before it can be listed.
    sizeOf(name);
    const auto index = std::ranges::find(names_, name.text()) - names_.begin();
    if (index == std::ssize(names_)) names_.push_back(name.text());
    return static_cast<int>(index);
}

}  // namespace bake
