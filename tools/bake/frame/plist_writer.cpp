/*
 * Builds the XML of a property list from the inside out. Each value is stored as finished XML, so
 * a nested dictionary goes in as it stands at that moment, and later changes to it don't show.
 */
#include "bake/frame/plist_writer.h"

namespace bake {
namespace {

std::string escaped(const std::string& text) {
    std::string result;
    for (const char letter : text) result += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : std::string(1, letter);
    return result;
}

}  // namespace

void PlistWriter::set(const std::string& key, const std::string& text) {
    elements_[key] = "<string>" + escaped(text) + "</string>";
}

void PlistWriter::set(const std::string& key, const PlistWriter& dictionary) {
    elements_[key] = dictionary.dictionary();
}

std::string PlistWriter::document() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + dictionary() + "</plist>\n";
}

std::string PlistWriter::dictionary() const {
    std::string xml = "<dict>\n";
    // The map sorts by key, so the order of the calls to set doesn't affect the bytes.
    for (const auto& [key, element] : elements_) xml += "<key>" + escaped(key) + "</key>" + element + "\n";
    return xml + "</dict>";
}

}  // namespace bake
