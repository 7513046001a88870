/*
 * Reads SVG sources and gives their elements meaning: attributes with variables filled in,
 * repeats, conditions and bindings. A Drawing points into the parsed document of its ArtFile,
 * which therefore has to outlive it, and carries its own scope.
 */
#include "bake/art/drawing.h"

#include <algorithm>

#include "bake/art/arithmetic.h"

namespace bake {

ArtFile::ArtFile(Path file, std::string feature) : file_(std::move(file)), feature_(std::move(feature)) {
    const std::string text = readFile(file_);
    // Collected before parsing, so that a syntax error can be given its line too.
    for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) lineEnds_.push_back(end);
    const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size());
    if (!result) throw Error(placeAt(result.offset), result.description());
}

Place ArtFile::placeAt(size_t offset) const {
    return {file_, 1 + static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin())};
}

std::string Drawing::value(const char* attribute) const {
    const std::string text = node.attribute(attribute).value();
    return text.find('$') == text.npos ? text : scope.fill(text, place());
}

std::vector<double> Drawing::numbers(const char* attribute, size_t count) const {
    std::vector<double> result;
    for (const std::string& word : split(value(attribute))) result.push_back(toNumber(word, place()));
    if (result.size() != count) {
        throw Error(place(), "'" + std::string(attribute) + "' takes " + std::to_string(count) + " numbers");
    }
    return result;
}

std::vector<Drawing> Drawing::turns() const {
    std::vector<Drawing> result;
    for (const Scope& turn : has("for") ? scope.loop(node.attribute("for").value(), place()) : std::vector{scope}) {
        const Drawing drawing{file, node, turn};
        // The condition is worked out for each turn, so it can use the loop's variable.
        if (!has("if") || calculate(drawing.value("if"), turn, place()) != 0) result.push_back(drawing);
    }
    return result;
}

void Drawing::bind() {
    const std::string prefix = has("name") ? value("name") + "." : "";
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // Set one by one, so an attribute can use those before it.
        if (attribute != node.attribute("name")) scope.set(prefix + attribute.name(), value(attribute.name()));
    }
}

}  // namespace bake
