/*
 * Rewrites shorthand attributes as plain SVG, directly in the pugixml tree. `rewrite` takes one
 * element through its steps in a fixed order, because each step reads attributes that an earlier
 * one wrote or moved. Gradients and masks are added to the defs under numbered ids, and the
 * elements refer to them by url. Outlines and clipping both rest on silhouettes, which are
 * repainted copies of an element.
 */
#include "bake/art/shorthands.h"

#include <cmath>
#include <map>
#include <vector>

#include "bake/art/arithmetic.h"

namespace bake {
namespace {

struct GradientShape {
    const char* tag;
    std::vector<std::pair<const char*, const char*>> attributes;
};

// Lists just what differs from SVG's defaults. A linear gradient runs from left to right by
// itself, so "across" needs nothing, "down" turns it and "slant" ends it in the opposite corner.
// "ball" moves the centre up and to the left.
const std::map<std::string, GradientShape> gradientShapes{
    {"down", {"linearGradient", {{"x2", "0"}, {"y2", "1"}}}},
    {"across", {"linearGradient", {}}},
    {"slant", {"linearGradient", {{"y2", "1"}}}},
    {"radial", {"radialGradient", {}}},
    {"ball", {"radialGradient", {{"cx", ".38"}, {"cy", ".3"}, {"r", ".78"}}}},
};

/// Removes an attribute and returns its value.
std::string take(pugi::xml_node element, const char* name) {
    // Copied before the attribute goes, as its text goes with it. A missing attribute gives an
    // empty string, so callers treat missing and empty alike.
    std::string value = element.attribute(name).value();
    element.remove_attribute(name);
    return value;
}

/// Puts a new group in the place of `element`, with `element` inside.
pugi::xml_node wrap(pugi::xml_node element) {
    // The group goes in first, to hold the element's place in the painting order.
    pugi::xml_node group = element.parent().insert_child_before("g", element);
    group.append_move(element);
    return group;
}

// Reads the first number of the first scale( in the transform, or 1 if there is none. The sign is
// dropped, since a mirroring scale(-1 1) doesn't change how thick a line looks.
double scaleOf(pugi::xml_node element) {
    constexpr std::string_view call = "scale(";
    const std::string transform = element.attribute("transform").value();
    const size_t found = transform.find(call);
    return found == transform.npos ? 1 : std::abs(std::atof(transform.c_str() + found + call.size()));
}

/// What an element inherits, as far as its silhouette goes.
struct Pen {
    // In the units of the element at hand, so it shrinks wherever a scale enlarges.
    double growth = 0;
    bool stroked = false;
    double strokeWidth = 1;
};

/// Repaints a subtree in one colour, grown on all sides. What is translucent or masked counts as no part of it.
void makeSilhouette(pugi::xml_node element, const std::string& colour, Pen pen) {
    // Growth of 4 inside scale(2) becomes 2, which shows as 4 again. A scale of 0 is left out, as
    // it can't divide.
    if (const double scale = scaleOf(element); scale > 0) pen.growth /= scale;
    if (const pugi::xml_attribute stroke = element.attribute("stroke"))
        pen.stroked = stroke.value() != std::string("none");
    pen.strokeWidth = element.attribute("stroke-width").as_double(pen.strokeWidth);
    // A copy must not repeat an id, and the silhouette has to be solid even if the element itself
    // is translucent.
    for (const char* name : {"id", "filter", "opacity", "paint-order"}) element.remove_attribute(name);
    // Hollow shapes stay hollow, and one without a fill inherits the colour from the group that
    // `addSilhouette` makes.
    if (element.attribute("fill") && element.attribute("fill").value() != std::string("none")) {
        setAttribute(element, "fill", colour);
    }
    setAttribute(element, "stroke", colour);
    // Half of a stroke lies outside the edge, so growth counts twice: a stroke of 3 grown by 2
    // becomes 7 and reaches 3.5 out instead of 1.5.
    setAttribute(element, "stroke-width", numberText((pen.stroked ? pen.strokeWidth : 0) + 2 * pen.growth));

    // Goes over a copy of the list, because children are removed on the way.
    for (pugi::xml_node child : std::vector(element.begin(), element.end())) {
        if (child.attribute("opacity") || child.attribute("mask")) {
            element.remove_child(child);
        } else if (child.type() == pugi::node_element) {
            makeSilhouette(child, colour, pen);
        }
    }
}

pugi::xml_node addSilhouette(pugi::xml_node parent, pugi::xml_node element, const std::string& colour, double growth) {
    // Put first among the children, so that it is painted behind what `parent` already holds.
    pugi::xml_node group = parent.prepend_child("g");
    setAttribute(group, "fill", colour);
    makeSilhouette(group.append_copy(element), colour, {growth});
    return group;
}

/// line="colour width" strokes, and fills with nothing unless told otherwise.
void rewriteLine(pugi::xml_node element, const Place& place) {
    const std::string line = take(element, "line");
    if (line.empty()) return;
    // The last space divides, so the colour may contain spaces itself: "down(#fff, #000) 3" gives
    // a gradient and a width of 3.
    const size_t gap = line.rfind(' ');
    if (gap == line.npos) throw Error(place, "expected line=\"colour width\"");
    setAttribute(element, "stroke", line.substr(0, gap));
    setAttribute(element, "stroke-width", numberText(toNumber(line.substr(gap + 1), place)));
    // SVG would otherwise fill the shape with black.
    if (!element.attribute("fill")) setAttribute(element, "fill", "none");
}

/// outline="colour width [depth]" draws one line around the whole, and `depth` more of it below.
pugi::xml_node rewriteOutline(pugi::xml_node element, const Place& place) {
    const std::vector<std::string> words = split(take(element, "outline"));
    if (words.empty()) return element;
    if (words.size() < 2 || words.size() > 3) throw Error(place, "expected outline=\"colour width [depth]\"");
    const double width = toNumber(words[1], place);
    pugi::xml_node group = wrap(element);
    // These move to the group so that outline and element are placed, mirrored and faded as one.
    for (const char* name : {"at", "rotate", "scale", "transform", "mirror", "opacity"}) {
        if (element.attribute(name)) setAttribute(group, name, take(element, name));
    }
    addSilhouette(group, element, words[0], width);
    if (words.size() == 3) {
        // The second silhouette goes in front of the first in the list, so it is painted behind it
        // and shows only where it is shifted out.
        setAttribute(addSilhouette(group, element, words[0], width), "transform", "translate(0 " + words[2] + ")");
    }
    return group;
}

void rewritePlacement(pugi::xml_node element, const Place& place) {
    std::string transform;
    // SVG applies the rightmost function first, so the shape is scaled, then rotated, then moved,
    // and `at` is not affected by the other two. at="10 20" scale="2" becomes "translate(10 20)
    // scale(2) ".
    for (const auto& [name, function] : {std::pair{"at", "translate"}, {"rotate", "rotate"}, {"scale", "scale"}}) {
        const std::string arguments = take(element, name);
        // The numbers are read just to check them; the text goes into the transform as it was
        // written.
        for (const std::string& word : split(arguments, " ,")) toNumber(word, place);
        if (!arguments.empty()) transform += std::string(function) + "(" + arguments + ") ";
    }
    if (!transform.empty()) setAttribute(element, "transform", transform + take(element, "transform"));
}

void rewriteMirror(pugi::xml_node element, const Place& place) {
    const std::string axis = take(element, "mirror");
    if (axis.empty()) return;
    if (axis != "x" && axis != "y") throw Error(place, "mirror takes x or y");
    // The original stays and a flipped copy joins it. The placement is already within both, so
    // they mirror about the parent's origin: at="30 0" with mirror="x" shows the shape at 30 and
    // at -30.
    pugi::xml_node flipped = wrap(element).append_child("g");
    setAttribute(flipped, "transform", axis == "x" ? "scale(-1 1)" : "scale(1 -1)");
    flipped.append_copy(element);
}

}  // namespace

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

void Shorthands::rewrite(pugi::xml_node element, const Place& place) {
    if (std::string_view(element.name()).starts_with("fe")) return;  // Filter steps have a `scale` of their own.
    // Comes first, because its colour may be a gradient and the outline has to count its width.
    rewriteLine(element, place);
    rewriteGradient(element.attribute("fill"), place);
    rewriteGradient(element.attribute("stroke"), place);
    // From here on `whole` is the group if there is an outline, and otherwise the element itself.
    const pugi::xml_node whole = rewriteOutline(element, place);
    rewritePlacement(whole, place);
    rewriteMirror(whole, place);
}

// Hides the other children behind a mask made from the first child's silhouette. White shows and
// the empty rest of the mask hides.
void Shorthands::clipToFirstChild(pugi::xml_node group) {
    const pugi::xml_node shape = group.first_child();
    if (!shape) return;
    pugi::xml_node mask = defs_.append_child("mask");
    // Reaches from -4096 to 4096 in both directions. A mask's default area follows the bounding
    // box of what it covers.
    for (const char* name : {"x", "y"}) setAttribute(mask, name, "-4096");
    for (const char* name : {"width", "height"}) setAttribute(mask, name, "8192");
    setAttribute(mask, "maskUnits", "userSpaceOnUse");
    addSilhouette(mask, shape, "#fff", 0);

    // Directly after the shape, so that its next siblings are exactly the children still to be
    // moved in.
    pugi::xml_node inside = group.insert_child_after("g", shape);
    setAttribute(inside, "mask", addDef(mask));
    while (inside.next_sibling()) inside.append_move(inside.next_sibling());
    // The clipped children cover the inner half of the shape's line, so the line is drawn once
    // more on top, without its fill.
    if (shape.attribute("stroke")) setAttribute(group.append_copy(shape), "fill", "none");
}

/// "down(#fff, #f80 .3, #000)": each stop is a colour and, unless evenly spaced, its offset.
void Shorthands::rewriteGradient(pugi::xml_attribute paint, const Place& place) {
    const std::vector<std::string> pieces = split(paint.value(), "(,)");
    const auto shape = pieces.empty() ? gradientShapes.end() : gradientShapes.find(pieces[0]);
    if (shape == gradientShapes.end()) return;
    // The name and two stops make three pieces, which also keeps the divisor below at 1 or more.
    if (pieces.size() < 3) throw Error(place, "a gradient takes two colours or more");

    pugi::xml_node gradient = defs_.append_child(shape->second.tag);
    for (const auto& [name, value] : shape->second.attributes) setAttribute(gradient, name, value);
    for (size_t i = 1; i < pieces.size(); ++i) {
        const std::vector<std::string> words = split(pieces[i]);
        if (words.empty()) throw Error(place, "a gradient's stop lacks its colour");
        // Three stops get 0, 0.5 and 1; in "down(#fff, #f80 .3, #000)" the .3 replaces the 0.5.
        const double evenly = static_cast<double>(i - 1) / static_cast<double>(pieces.size() - 2);
        pugi::xml_node stop = gradient.append_child("stop");
        setAttribute(stop, "stop-color", words[0]);
        setAttribute(stop, "offset", numberText(words.size() > 1 ? toNumber(words[1], place) : evenly));
    }
    paint.set_value(addDef(gradient).c_str());
}

/// Names a new member of the defs, and returns the reference to it.
std::string Shorthands::addDef(pugi::xml_node def) {
    // Gradients and masks share the counter, so their ids can't collide.
    const std::string id = "made-" + std::to_string(++defCount_);
    setAttribute(def, "id", id);
    return "url(#" + id + ")";
}

}  // namespace bake
