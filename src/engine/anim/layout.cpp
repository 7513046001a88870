/*
 * Turns the JSON of a layout into recipes, and recipes into trees of nodes. The parsed file is
 * shared and stays unchanged, while each loadLayout call picks the variant for the screen and
 * builds fresh nodes from it.
 */
#include "engine/anim/layout.h"

#include <algorithm>

#include "engine/anim/layout_file.h"
#include "engine/scene/stage.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr float normalScreenHeight = 1280;

// A field that is absent throws a JSON exception, which loadBaked catches; the whole file then
// counts as damaged.
NodeRecipe readRecipe(const Json& json) {
    NodeRecipe recipe{nodeMaker(json),   json.at("name"), json.at("pose"),
                      json.at("anchor"), json.at("z"),    json.at("tag")};
    for (const Json& child : json.at("children")) recipe.children.push_back(readRecipe(child));
    return recipe;
}

LayoutFile::Variant readVariant(const Json& json) {
    LayoutFile::Variant variant{readRecipe(json.at("root"))};
    for (const Json& node : json.at("timeline")) variant.timeline.push_back({node.at("path"), node.at("tracks")});
    json.at("pictures").get_to(variant.pictures);
    return variant;
}

Node* build(const NodeRecipe& recipe) {
    Node* node = recipe.make();
    node->setName(recipe.name);
    node->setAnchor(recipe.anchor);
    node->setCascades(true);
    // Runs after the maker, so the pose has the last word on position, scale, colour and
    // visibility.
    for (std::size_t i = 0; i < propertyCount; ++i) setProperty(*node, static_cast<Property>(i), recipe.pose.values[i]);
    // Children of a scroll view belong in its content node, not in the view itself. Cascading is
    // switched on for both.
    const auto* view = dynamic_cast<ScrollView*>(node);
    Node* holder = view ? view->content() : node;
    holder->setCascades(true);
    for (const NodeRecipe& child : recipe.children) holder->addChild(build(child), child.zOrder, child.tag);
    return node;
}

void setChannel(Node& node, std::uint8_t Color::*channel, float value) {
    Color color = node.color();
    // Clamped first, since converting a float outside the range of the byte is undefined.
    color.*channel = static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f));
    node.setColor(color);
}

}  // namespace

LayoutFile::LayoutFile(const Json& json) : normal(readVariant(json.at("normal"))) {
    if (json.contains("tall")) tall = readVariant(json["tall"]);
}

std::shared_ptr<const LayoutFile> LayoutFile::load(std::string_view file) {
    return loadBaked<LayoutFile>("layouts/" + std::string(file));
}

const LayoutFile::Variant& LayoutFile::forThisScreen() const {
    // A height of exactly 1280 still takes the normal variant, as does any screen when the file
    // has no tall one.
    return tall && stage().designSize().height > normalScreenHeight ? *tall : normal;
}

void setProperty(Node& node, Property property, float value) {
    switch (property) {
        case Property::x: return node.setX(value);
        case Property::y: return node.setY(value);
        case Property::scaleX: return node.setScaleX(value);
        case Property::scaleY: return node.setScaleY(value);
        case Property::rotation: return node.setRotation(value);
        case Property::opacity: return node.setOpacity(std::clamp(value, 0.f, 255.f));
        case Property::red: return setChannel(node, &Color::r, value);
        case Property::green: return setChannel(node, &Color::g, value);
        case Property::blue: return setChannel(node, &Color::b, value);
        case Property::visible: return node.setVisible(value != 0);
        // The value is an index into the variant's list of pictures, which is not at hand here.
        case Property::picture: return;
    }
}

Node* loadLayout(std::string_view file) {
    // For an absent file the default recipe applies, whose maker gives a plain node.
    return build(LayoutFile::load(file)->forThisScreen().root);
}

}  // namespace engine
