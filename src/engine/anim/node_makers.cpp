/*
 * Translates the JSON of one node into a function that makes it. nodeMaker picks the reader by the
 * node's kind; the reader takes its fields and returns a closure that can run many times. The
 * closures hold copies of what they need, because the JSON does not outlive the loading of the
 * file. Pose, name, anchor and children are left to the code that calls the maker.
 */
#include "engine/anim/layout_file.h"
#include "engine/anim/rig.h"
#include "engine/gfx/pictures.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"

// Each function reads the fields of one kind of node once, and gives back what makes such a node.

namespace engine {
namespace {

using Maker = NodeRecipe::Maker;

// Bits of the "flip" field, so that 3 flips both ways.
constexpr int flipsX = 1;
constexpr int flipsY = 2;

Size sizeIn(const Json& node, const char* key = "size") {
    const Vec2 size = node.at(key);
    return {size.x, size.y};
}

Color colorIn(const Json& node, std::uint32_t fallback) {
    return Color::hex(node.value("color", fallback));
}

// Also serves every kind that nodeMaker does not know, so such a node must at least have a size.
Maker group(const Json& node) {
    return [size = sizeIn(node)] {
        Node* made = make<Node>();
        made->setSize(size);
        return made;
    };
}

// Returns the closure itself and not a Maker, as a Maker would give back a plain Node pointer and
// bar needs the LoadingBar.
template <class T>
auto picture(const Json& node) {
    // Looked up once at reading time; all nodes made from this recipe share the result.
    const Frame frame = node.contains("picture") ? frameNamed(node["picture"].get<std::string>()) : nullptr;
    return [frame, size = sizeIn(node), flip = node.value("flip", 0), additive = node.value("additive", false),
            touch = node.value("touch", false)] {
        T* made = make<T>();
        if (frame) made->setFrame(frame);
        // Set after the frame, so that the size from the layout is the one that stands.
        made->setSize(size);
        made->setFlippedX(flip & flipsX);
        made->setFlippedY(flip & flipsY);
        made->setAdditive(additive);
        // Only ever switched on. Without the field, the type keeps its own default.
        if (touch) made->setTouchable(true);
        return made;
    };
}

Maker bar(const Json& node) {
    return [makeBar = picture<LoadingBar>(node), percent = node.value("percent", 100.f),
            direction = node.value("direction", LoadingBar::Direction::right)] {
        LoadingBar* made = makeBar();
        made->setPercent(percent);
        made->setDirection(direction);
        return made;
    };
}

// Gives back a styling function rather than a maker, so that labels and the label inside a text
// field share it. Outline and shadow are each written as a pair of colour and extent.
auto lettering(const Json& node) {
    using Edge = std::pair<std::uint32_t, float>;
    return [size = node.value("font", Label::defaultFontSize), color = colorIn(node, 0xffffff),
            outline = node.value("outline", Edge()), shadow = node.value("shadow", Edge()),
            wrap = node.value("wrap", 0.f), alignment = node.value("align", Alignment::centre)](Label& label) {
        label.setFontSize(size);
        label.setTextColor(color);
        label.setOutline(Color::hex(outline.first), outline.second);
        // The extent is negated and used vertically only; 0 means that no shadow is set at all.
        if (shadow.second != 0) label.setShadow(Color::hex(shadow.first), {0, -shadow.second});
        label.setWrapWidth(wrap);
        label.setAlignment(alignment);
    };
}

Maker label(const Json& node) {
    return [style = lettering(node), text = node.value("text", ""), touch = node.value("touch", false)] {
        Label* made = make<Label>();
        style(*made);
        made->setText(text);
        if (touch) made->setTouchable(true);
        return made;
    };
}

Maker digits(const Json& node) {
    const std::string characters = node.value("characters", "./0123456789");
    // The size covers the whole row of characters, not one digit. With the default 12 characters,
    // a row 120 wide gives cells 10 wide.
    const Size row = sizeIn(node);
    return [text = node.value("text", ""), atlas = node.at("picture").get<std::string>(), first = characters[0],
            cell = Size{row.width / static_cast<float>(characters.size()), row.height},
            spacing = node.value("spacing", 0.f)] {
        DigitLabel* made = make<DigitLabel>(text, atlas, cell, first);
        made->setSpacing(spacing);
        return made;
    };
}

Maker panel(const Json& node) {
    // A panel without a colour defaults to alpha 0 and one with a colour to 1, so a bare panel
    // shows no fill unless "alpha" is given.
    return
        [size = sizeIn(node), color = colorIn(node, 0), alpha = node.value("alpha", node.contains("color") ? 1.f : 0.f),
         clip = node.value("clip", false), touch = node.value("touch", false)] {
            Panel* made = make<Panel>(size);
            // The file holds alpha from 0 to 1, so 0.5 is passed on as 127.5.
            made->setFill(color, alpha * 255);
            made->setClips(clip);
            if (touch) made->setTouchable(true);
            return made;
        };
}

Maker scroll(const Json& node) {
    const auto axis = node.value("horizontal", false) ? ScrollView::Axis::horizontal : ScrollView::Axis::vertical;
    // Two sizes are required: "size" for the view and "content" for what scrolls within it.
    return [size = sizeIn(node), content = sizeIn(node, "content"), axis] {
        ScrollView* made = make<ScrollView>(size, axis);
        made->setContentSize(content);
        return made;
    };
}

Maker pages(const Json& node) {
    return [size = sizeIn(node)] { return make<PageView>(size); };
}

Maker field(const Json& node) {
    return [size = sizeIn(node), style = lettering(node), text = node.value("text", "")] {
        TextField* made = make<TextField>(size);
        // The lettering goes to the field's inner label, while the text is set on the field
        // itself.
        style(*made->label());
        made->setText(text);
        return made;
    };
}

Maker rig(const Json& node) {
    // The folder is added here, whereas particles passes its file name on as it is written.
    return [file = "rigs/" + node.at("source").get<std::string>(), animation = node.value("play", "")] {
        Rig* made = make<Rig>(file);
        // With no "play" field no animation is started.
        if (!animation.empty()) made->loop(animation);
        return made;
    };
}

Maker particles(const Json& node) {
    return [file = node.at("file").get<std::string>()] { return make<ParticleSystem>(file); };
}

}  // namespace

NodeRecipe::Maker nodeMaker(const Json& node) {
    // Built once, on the first call. A new kind needs a reader here, or its nodes turn silently
    // into plain groups.
    static const std::map<std::string, std::function<Maker(const Json&)>> readers = {
        {"sprite", picture<Sprite>},
        {"button", picture<Button>},
        {"bar", bar},
        {"label", label},
        {"digits", digits},
        {"panel", panel},
        {"scroll", scroll},
        {"pages", pages},
        {"field", field},
        {"rig", rig},
        {"particles", particles},
    };
    // A node without "kind" throws, unlike one whose kind is unknown.
    const auto reader = readers.find(node.at("kind"));
    return reader == readers.end() ? group(node) : reader->second(node);
}

}  // namespace engine
