#pragma once

#include <map>
#include <string>

namespace bake {

/// A dictionary of an XML property list, whose values are strings and further dictionaries.
class PlistWriter {
public:
    void set(const std::string& key, const std::string& text);
    void set(const std::string& key, const PlistWriter& dictionary);

    /// The whole file.
    std::string document() const;

private:
    std::string dictionary() const;

    std::map<std::string, std::string> elements_;
};

}  // namespace bake
