#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bake/frame/source.h"

namespace bake {

/// The variables in force at some point of a drawing. Copies are cheap and independent.
class Scope {
public:
    void set(std::string name, std::string value);

    /// The value of a variable. "c.dark" is the variable "red.dark" when c is "red".
    std::string get(const std::string& name, const Place& place) const;

    /// `text` with every $name and ${arithmetic} replaced by its value.
    std::string fill(std::string_view text, const Place& place) const;

    /// One scope for each turn of a loop such as "i in 0..5", "c in red blue" or "x y in 0 10, 20 30".
    std::vector<Scope> loop(std::string_view header, const Place& place) const;

private:
    struct Binding {
        std::string name;
        std::string value;
        std::shared_ptr<const Binding> outer;
    };

    const std::string* find(const std::string& name) const;

    std::shared_ptr<const Binding> innermost_;
};

}  // namespace bake
