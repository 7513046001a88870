#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/art/scope.h"

namespace bake {

/// One .svg source, parsed.
class ArtFile {
public:
    ArtFile(Path file, std::string feature);

    pugi::xml_node root() const { return document_.document_element(); }
    const std::string& feature() const { return feature_; }
    Place placeOf(pugi::xml_node node) const { return placeAt(node.offset_debug()); }

private:
    Place placeAt(size_t offset) const;

    Path file_;
    std::string feature_;
    std::vector<size_t> lineEnds_;
    pugi::xml_document document_;
};

/// An element of a source, with the variables in force there.
struct Drawing {
    const ArtFile* file = nullptr;
    pugi::xml_node node;
    Scope scope;

    Place place() const { return file->placeOf(node); }
    std::string tag() const { return node.name(); }
    bool has(const char* attribute) const { return !node.attribute(attribute).empty(); }

    /// An attribute with its variables filled in; empty if absent.
    std::string value(const char* attribute) const;
    /// An attribute that has to be exactly `count` numbers.
    std::vector<double> numbers(const char* attribute, size_t count) const;

    /// The element once for each turn of its `for`, where its `if` holds.
    std::vector<Drawing> turns() const;

    /// For a `<let>`: adds its attributes to `scope`. With `name="red"`, `dark="…"` sets "red.dark".
    void bind();
};

}  // namespace bake
