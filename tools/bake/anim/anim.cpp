/*
 * Plans the baking of layouts and rigs. The sources are read once, while planning, and shared by
 * the planned jobs, which bake and write only when they are run. A rig can be baked from a catalog
 * line, which may change its parameters and animation names, or plainly from its source. Layout
 * jobs also bake the rigs they mention, just to check them.
 */
#include "bake/anim/anim.h"

#include <algorithm>

#include "bake/anim/layout_baker.h"
#include "bake/anim/rig_baker.h"
#include "bake/art/library.h"
#include "bake/frame/catalog.h"

namespace bake {
namespace {

using Kind = Value::Kind;
using SharedSources = std::shared_ptr<const Sources>;

/// A catalog line as a rig source: "key=value" sets a parameter, "name:other" gives an animation another name.
Value variantOf(const CatalogEntry& entry) {
    // Carries the file and line of the catalog entry, so that errors point there.
    Value variant(Kind::object, std::make_shared<const std::string>(entry.place.file), entry.place.line);
    // Both are copied while `variant` is still empty, and so start as empty objects with the same
    // place.
    Value params = variant;
    Value animations = variant;
    variant.set("from", variant.withText(entry.source));
    for (const std::string& option : entry.options) {
        const std::vector<std::string> halves = split(option, "=:");
        if (halves.size() != 2) variant.fail("\"" + option + "\" is neither key=value nor name:animation");
        // "walk:run" stores "run" under "walk" in the animations, "scale=2" goes on the variant
        // itself, and "speed=3" goes into the parameters. The colon is tested first, so
        // "scale:run" names an animation.
        Value& target = option.find(':') != option.npos ? animations : halves[0] == "scale" ? variant : params;
        target.set(halves[0], variant.withWord(halves[1]));
    }
    variant.set("params", params);
    variant.set("animations", animations);
    return variant;
}

void writeRig(Output& output, const std::string& stem, Json rig) {
    std::string atlas;
    // Pictures "a" and "b" give an atlas of two lines, "a" and "b".
    for (const std::string picture : rig["pictures"]) atlas += picture + "\n";
    // Several catalog entries can share one source, so the rig is named after its output instead.
    rig["name"] = stem;
    output.write(stem + ".skel", rig.dump());
    output.write(stem + ".atlas", atlas);
}

/// A rig node in a layout names a source, which is baked as it is under "rigs/".
void checkRigNode(const Value& node, const Sources& sources) {
    // An empty object at the node's own place, with no parameters or renamed animations, so the
    // names checked below are those of the source itself.
    Value variant = node.blank(Kind::object);
    variant.set("from", node.at("source"));
    // Baked even when the node plays nothing, so that a broken rig shows up with the layout that
    // uses it.
    const Json animations = bakeRig(variant, sources)["animations"];
    const Value* play = node.find("play");
    if (play && std::ranges::none_of(animations, [&](const Json& one) { return one["name"] == play->text(); })) {
        play->fail("unknown animation \"" + play->text() + "\"");
    }
}

/// Any source may use any library, rig or picture, and all of them bake in a moment: so they share one digest.
Digest digestOfSources(const Path& content) {
    Digest digest;
    for (const char* folder : {"layouts", "rigs", "art"}) digest.files(filesBelow(content / folder));
    return digest;
}

void planLayouts(Plan& plan, const SharedSources& sources, const Digest& inputs) {
    for (const auto& entry : sources->layouts) {
        // Holding `sources` in the lambda keeps `entry` valid, because the reference points into
        // its layouts.
        plan.add({entry.first + ".layout", entry.second.place(), inputs, [sources, &entry](Output& output) {
                      const BakedLayout baked = bakeLayout(entry.first, entry.second, *sources);
                      // The rigs are checked before the first file is written.
                      for (const Value& node : baked.rigs) checkRigNode(node, *sources);
                      // One layout source may bake into several files, though the job is listed
                      // under the source's name alone.
                      for (const auto& [name, file] : baked.files) {
                          output.write("layouts/" + name + ".layout", file.dump());
                      }
                  }});
    }
}

void planRigs(Plan& plan, const SharedSources& sources, const Digest& inputs) {
    std::vector<CatalogEntry> entries = readCatalogs(plan.content() / "rigs");
    // Sources join the catalog entries under "rigs/" with no options: a rig "hero" is planned as
    // "rigs/hero.skel", the form that layouts refer to.
    for (const auto& [name, source] : sources->rigs) entries.push_back({"rigs/" + name, name, {}, source.place()});
    for (const CatalogEntry& entry : entries) {
        // An entry named "ui/hero.skel" has the stem "ui/hero", and so does one named "ui/hero";
        // the job and both output files are built from it.
        const std::string stem =
            entry.name.ends_with(".skel") ? Path(entry.name).replace_extension().string() : entry.name;
        // Captures by value, since `entries` and `stem` are gone by the time the job runs.
        plan.add({stem + ".skel", entry.place, inputs,
                  [=](Output& output) { writeRig(output, stem, bakeRig(variantOf(entry), *sources)); }});
    }
}

}  // namespace

void planAnim(Plan& plan) {
    // The lookup owns the art library, which therefore lives as long as the lookup does. A name it
    // does not find has no size, rather than a size of zero.
    planAnimWith(plan, [art = std::make_shared<const ArtLibrary>(plan.content())](const std::string& name) {
        const Picture* picture = art->find(name);
        return picture ? std::optional(engine::Size{picture->width, picture->height}) : std::nullopt;
    });
}

void planAnimWith(Plan& plan, PictureSizes pictureSizes) {
    // Shared rather than local, because the jobs use it after this function has returned.
    const auto sources = std::make_shared<const Sources>(plan.content(), std::move(pictureSizes));
    const Digest inputs = digestOfSources(plan.content());
    planLayouts(plan, sources, inputs);
    planRigs(plan, sources, inputs);
}

}  // namespace bake
