/*
 * Turns one layout node into the fields, size and inner box that its kind calls for. The kind
 * comes from the node's first key, and it picks the table row that the other keys are checked
 * against before their values are read. Each field then passes through one converter, which gives
 * null for what it does not bake. Sizes are settled last, as they can depend on the picture and on
 * the parent.
 */
#include "bake/anim/node_kinds.h"

#include <algorithm>

#include "bake/anim/fields.h"

namespace bake {
namespace {

using engine::Size;

constexpr std::string_view commonKeys =
    "at from pos anchor scale rotation opacity tint visible z tag style motion timelines children";

// Besides a row and the common keys, lookOf allows the kind itself as a key. A kind is recognised
// by its row here. A key that is listed but unknown to bakeField passes the check and leaves no
// field, unless lookOf adds one, as it does for "size".
const std::map<std::string, std::string> keysByKind = {
    {"group", "size"},
    {"sprite", "picture size flip additive touch"},
    {"button", "picture size flip additive"},
    {"bar", "picture size percent direction"},
    {"label", "text font color outline shadow wrap align touch"},
    {"digits", "text picture characters spacing"},
    {"panel", "size color alpha clip touch"},
    {"scroll", "size content horizontal"},
    {"pages", "size"},
    {"field", "size text font color"},
    {"rig", "source play"},
    {"particles", "file"},
};

// Only the first key counts, so the order in which a node is written matters. The test for an
// empty node comes first because front() needs at least one member.
const Value* kindField(const Value& node) {
    const bool hasKind = node.truthy() && keysByKind.contains(node.members().front().key());
    return hasKind ? &node.members().front() : nullptr;
}

std::string kindOf(const Value& node) {
    if (const Value* field = kindField(node)) return field->key();
    const Value& first = node.members().empty() ? node : node.members().front();
    if (first.key() == "picture") return "sprite";
    if (first.key() == "text") return "label";
    // A node that names no kind is a group if it begins with a key that a group may have.
    if (first.key() != "size" && !isOneOf(first.key(), commonKeys))
        first.fail("unknown kind or template \"" + first.key() + "\"");
    return "group";
}

Size sizeOr(const Value& node, std::string_view key, Size parent, Size fallback) {
    const Value* size = node.find(key);
    if (!size) return fallback;
    if (size->is(Value::Kind::text) && size->text() == "parent") return parent;
    return {toPoint(*size).x, toPoint(*size).y};
}

/// The position of the field's word among `words`, which follow the engine's enumerators.
int choice(const Value& field, const std::string& words) {
    // In "none x y both" the word "y" gives 2, so reordering the words changes the baked numbers.
    const std::vector<std::string> choices = split(words);
    const auto index = std::ranges::find(choices, field.text()) - choices.begin();
    if (index == std::ssize(choices)) field.fail("\"" + field.key() + "\" is one of: " + words);
    return static_cast<int>(index);
}

/// From ["#rrggbb", distance].
Json colorAndDistance(const Value& field) {
    if (field.list().size() != 2) field.fail("\"" + field.key() + "\" is a colour and a number");
    return {toColor(field.list()[0]), field.list()[1].number()};
}

/// A key as the engine reads it; null for one that is dealt with elsewhere.
Json bakeField(const Value& field) {
    const std::string& key = field.key();
    if (isOneOf(key, "picture characters source play file")) return field.text();
    if (isOneOf(key, "additive touch clip horizontal")) return field.flag();
    if (isOneOf(key, "percent font wrap spacing alpha")) return field.number();
    // A false value gives null, so lookOf leaves the key out instead of writing an effect.
    if (isOneOf(key, "outline shadow")) return field.truthy() ? colorAndDistance(field) : Json();
    if (key == "text") return field.printed();
    if (key == "color") return toColor(field);
    if (key == "flip") return choice(field, "none x y both");
    if (key == "direction") return choice(field, "right left up down");
    if (key == "align") return choice(field, "left centre right");
    return {};
}

}  // namespace

std::string nodeName(const Value& node) {
    const Value* field = kindField(node);
    return field ? field->text() : "";
}

NodeLook lookOf(const Value& node, Size parent, const PictureList& pictures) {
    const std::string kind = kindOf(node);
    node.allowOnly(kind + " " + keysByKind.at(kind) + " " + std::string(commonKeys));
    NodeLook look{{{"kind", kind}}};
    for (const Value& field : node.members()) {
        if (Json baked = bakeField(field); !baked.is_null()) look.fields[field.key()] = std::move(baked);
    }
    // An empty picture name is dropped before the size lookup, so the node has no natural size.
    // For digits this leads to the failure below.
    if (textOr(node, "picture").empty()) look.fields.erase("picture");
    const Size natural = look.fields.contains("picture") ? pictures.sizeOf(node.at("picture")) : Size{};
    // A sprite with a picture of 64 by 32 and no "size" becomes 64 by 32, and without "content"
    // its inner box is the same.
    look.size = sizeOr(node, "size", parent, natural);
    look.inner = sizeOr(node, "content", parent, look.size);
    look.fields["size"] = {look.size.width, look.size.height};
    if (kind == "scroll") look.fields["content"] = {look.inner.width, look.inner.height};
    if (kind == "digits" && !look.fields.contains("picture")) node.fail("\"picture\" is missing");
    return look;
}

}  // namespace bake
