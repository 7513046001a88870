#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list: a dictionary, an array or a scalar, which is kept as its text.
/// Asking for what is not there gives an absent value, so look-ups chain: `sheet["metadata"]["size"].text()`.
class Plist {
public:
    /// The root value of an asset; absent, and recorded as missing, when there is no such property list.
    static Plist load(std::string_view name);
    /// Absent when `xml` is no property list.
    static Plist parse(std::string_view xml);

    /// False for an absent value.
    explicit operator bool() const { return present_; }
    const Plist& operator[](std::string_view key) const;
    /// The entries of a dictionary or the elements of an array, in the file's order.
    const std::vector<Plist>& items() const { return items_; }
    /// The key under which this value stands in its dictionary.
    const std::string& key() const { return key_; }

    const std::string& text() const { return text_; }
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    bool asBool(bool fallback = false) const;
    /// Every number in the text, whatever stands between them: "{{2,4},{60,60}}" or "100, 250, 400".
    std::vector<float> numbers() const;

private:
    struct Reader;

    bool present_ = false;
    std::string key_;
    std::string text_;
    std::vector<Plist> items_;
};

}  // namespace engine
