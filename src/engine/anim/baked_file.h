#pragma once

// Reading baked layouts and rigs. For this folder's sources only, as it shows the JSON library.

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/keyframes.h"
#include "engine/base/geometry.h"
#include "engine/base/missing.h"
#include "engine/base/per_run.h"
#include "engine/io/files.h"

namespace engine {

using Json = nlohmann::json;

inline void from_json(const Json& json, Vec2& point) {
    point = {json.at(0).get<float>(), json.at(1).get<float>()};
}

inline void from_json(const Json& json, Pose& pose) {
    json.get_to(pose.values);
}

inline void from_json(const Json& json, Keyframe& key) {
    key = {json.at(0), json.at(1), json.at(2)};
}

inline void from_json(const Json& json, KeyTrack& track) {
    track = {json.at("property"), json.at("keys")};
}

/// The files of one kind read so far in this run, by name.
template <class File>
std::map<std::string, std::shared_ptr<const File>>& bakedFiles() {
    static PerRun<std::map<std::string, std::shared_ptr<const File>>> cache;
    return *cache;
}

/// The asset `name` as a File, read once in a run. One that is absent or damaged is recorded as missing, and is empty.
template <class File>
std::shared_ptr<const File> loadBaked(const std::string& name) {
    std::shared_ptr<const File>& file = bakedFiles<File>()[name];
    if (file) return file;
    try {
        file = std::make_shared<const File>(Json::parse(files().read(name).value_or("")));
    } catch (const Json::exception&) {
        reportMissing("file", name);
        file = std::make_shared<const File>();
    }
    return file;
}

}  // namespace engine
