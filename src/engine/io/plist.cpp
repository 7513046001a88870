/*
 * Turns XML property lists into a tree of values that own their text and children, so the XML
 * document can go once parsing ends. A recursive reader builds the tree from the root element, and
 * scalars stay as text until an accessor converts them.
 */
#include "engine/io/plist.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/base/missing.h"
#include "engine/io/files.h"

namespace engine {
namespace {

template <class Number>
Number parseOr(std::string_view text, Number fallback) {
    // On failure from_chars leaves its target alone, so the fallback comes back. Trailing text is
    // ignored: "12px" gives 12.
    std::from_chars(text.begin(), text.end(), fallback);
    return fallback;
}

}  // namespace

struct Plist::Reader {
    static Plist read(pugi::xml_node element, std::string key = {}) {
        const std::string_view kind = element.name();
        Plist value;
        value.present_ = !element.empty();
        value.key_ = std::move(key);
        if (kind == "dict") {
            for (const pugi::xml_node name : element.children("key")) {
                value.items_.push_back(read(name.next_sibling(), name.child_value()));
            }
        } else if (kind == "array") {
            for (const pugi::xml_node child : element.children()) value.items_.push_back(read(child));
        } else {
            // true and false are empty elements, so their names serve as the text.
            value.text_ = kind == "true" || kind == "false" ? kind : element.child_value();
        }
        return value;
    }
};

Plist Plist::load(std::string_view name) {
    Plist root = parse(files().read(name).value_or(""));
    if (!root) reportMissing("file", name);
    return root;
}

Plist Plist::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata)) return {};
    return Reader::read(document.child("plist").first_child());
}

const Plist& Plist::operator[](std::string_view key) const {
    static const Plist absent;
    const auto found = std::ranges::find(items_, key, &Plist::key_);
    return found == items_.end() ? absent : *found;
}

int Plist::asInt(int fallback) const {
    return parseOr(text_, fallback);
}

float Plist::asFloat(float fallback) const {
    return parseOr(text_, fallback);
}

bool Plist::asBool(bool fallback) const {
    // A present value that is neither "true" nor a nonzero number gives false, not the fallback.
    return present_ ? text_ == "true" || asInt() != 0 : fallback;
}

std::vector<float> Plist::numbers() const {
    std::vector<float> found;
    const char* const end = text_.data() + text_.size();
    for (const char* at = text_.data(); at < end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc{}) found.push_back(number);
        // A failed parse leaves `next` at `at`, so step one character: in "{2,4}" the brace is
        // skipped, then 2 is read and `next` is the comma.
        at = std::max(next, at + 1);
    }
    return found;
}

}  // namespace engine
