/*
 * Builds the shared rig data from its JSON and looks parts up by name. The arrays keep the file's
 * order, because parents, tracks, skins and the drawing order refer to parts and pictures by
 * index.
 */
#include "engine/anim/rig_file.h"

#include <algorithm>

#include "engine/gfx/pictures.h"

namespace engine {

RigFile::RigFile(const Json& json) : name(json.at("name")), density(json.at("density")) {
    for (const Json& picture : json.at("pictures")) pictures.push_back(frameNamed(picture.get<std::string>()));
    for (const Json& part : json.at("parts")) {
        parts.push_back({part.at("name"), part.at("parent"), part.at("pose"), part.at("offset"), part.at("additive")});
    }
    for (const Json& source : json.at("animations")) {
        // The reference holds while the tracks are filled, as the list of animations grows only at
        // the next round.
        RigAnimation& animation = animations.emplace_back(RigAnimation{source.at("name"), source.at("frames")});
        for (const Json& track : source.at("tracks")) animation.tracks.push_back({track.at("part"), track});
    }
    json.at("order").get_to(drawingOrder);
    json.at("skins").get_to(skins);
}

std::shared_ptr<const RigFile> RigFile::load(std::string_view file) {
    if (file.empty()) return std::make_shared<const RigFile>();
    // Both spellings ask loadBaked for one name: "hero" and "hero.skel" give "hero.skel".
    return loadBaked<RigFile>(std::string(file) + (file.ends_with(".skel") ? "" : ".skel"));
}

int RigFile::partIndex(std::string_view partName) const {
    const auto found = std::ranges::find(parts, partName, &RigPart::name);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

}  // namespace engine
