/*
 * Builds one asset as a node tree over a plain coloured layer, which becomes the root that the
 * caller puts on stage. File names are checked first, so that a missing one gives `Error` before
 * the engine tries to load it.
 */
#include "drive/previews.h"

#include "drive/error.h"
#include "engine/anim/layout.h"
#include "engine/anim/rig.h"
#include "engine/anim/timeline.h"
#include "engine/io/files.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/layer.h"

namespace drive {
namespace {

using engine::Node;

constexpr engine::Color backdropColor = engine::Color::hex(0x5B8FB9);

/// `file` may leave out its extension.
std::string existing(const std::string& file, const std::string& extension) {
    // The exact name goes first, then the one with the extension, so both "cat" and "cat.skel" can
    // find "cat.skel".
    for (const std::string& name : {file, file + extension}) {
        if (engine::files().exists(name)) return name;
    }
    throw Error("no such asset: " + file);
}

Node* overBackdrop(Node* node) {
    Node* backdrop = engine::make<engine::ColorLayer>(backdropColor);
    backdrop->addChild(node);
    return backdrop;
}

Node* centredOverBackdrop(Node* node) {
    Node* backdrop = overBackdrop(node);
    node->setPosition(backdrop->size().centre());
    return backdrop;
}

}  // namespace

Node* layoutPreview(const std::string& file, std::optional<int> frame) {
    // The folder is needed to find the file and is then dropped: "menu" is found as
    // "layouts/menu.layout" and passed on as "menu.layout".
    const std::string name = std::filesystem::path(existing("layouts/" + file, ".layout")).filename();
    Node* layout = engine::loadLayout(name);
    if (frame) engine::Timeline::run(layout, name).pose(*frame);
    return overBackdrop(layout);
}

Node* rigPreview(const std::string& file, const std::string& animation) {
    auto* rig = engine::make<engine::Rig>(existing(file, ".skel"));
    if (!animation.empty()) rig->loop(animation);
    return centredOverBackdrop(rig);
}

Node* particlesPreview(const std::string& file) {
    return centredOverBackdrop(engine::make<engine::ParticleSystem>(existing(file, ".plist")));
}

}  // namespace drive
