/*
 * Keeps variables as a chain of bindings, innermost first, which copies of a scope share. `fill`
 * puts values into text by way of `get` or the arithmetic, and `loop` fills its header before
 * making a scope for each turn.
 */
#include "bake/art/scope.h"

#include <algorithm>

#include "bake/art/arithmetic.h"
#include "bake/frame/catalog.h"

namespace bake {

void Scope::set(std::string name, std::string value) {
    // Adds a link in front and changes none, so other scopes that share the chain don't notice. An
    // older value of that name is merely hidden.
    innermost_ = std::make_shared<Binding>(Binding{std::move(name), std::move(value), innermost_});
}

const std::string* Scope::find(const std::string& name) const {
    for (const Binding* binding = innermost_.get(); binding; binding = binding->outer.get()) {
        if (binding->name == name) return &binding->value;
    }
    return nullptr;
}

std::string Scope::get(const std::string& name, const Place& place) const {
    if (const std::string* value = find(name)) return *value;
    const size_t dot = name.find('.');
    // Without a dot this looks up the whole name again, fails again and leads to the last error.
    if (const std::string* record = find(name.substr(0, dot))) {
        if (const std::string* value = find(*record + name.substr(dot))) return *value;
        throw Error(place, "'" + *record + "' has no '" + name.substr(dot + 1) + "'");
    }
    throw Error(place, "there is no variable '" + name + "'");
}

std::string Scope::fill(std::string_view text, const Place& place) const {
    std::string result;
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        size_t length = nameLength(text);
        if (length > 0) {
            // The value goes straight to the result, so a $ inside it is not replaced in turn.
            result += get(std::string(text.substr(0, length)), place);
        } else if (text.starts_with('{')) {
            // A missing brace gives npos, and adding 1 wraps that to 0.
            length = text.find('}') + 1;
            if (length == 0) throw Error(place, "a brace is not closed");
            const std::string inside(text.substr(1, length - 2));
            // A lone name keeps its text, so it may be a colour; anything else is calculated as a
            // number.
            result +=
                nameLength(inside) == inside.size() ? get(inside, place) : numberText(calculate(inside, *this, place));
        } else {
            result += '$';
        }
        text.remove_prefix(length);
    }
    return result += text;
}

std::vector<Scope> Scope::loop(std::string_view header, const Place& place) const {
    constexpr std::string_view in = " in ";
    const size_t middle = header.find(in);
    const std::vector<std::string> names = split(header.substr(0, middle));
    if (middle == header.npos || names.empty()) throw Error(place, "expected for=\"name in values\"");

    std::vector<std::string> values;
    // Filling comes before splitting, so one variable can supply several values.
    for (const std::string& word : split(fill(header.substr(middle + in.size()), place), " ,\t\n")) {
        std::ranges::copy(expandBraces("{" + word + "}", place), std::back_inserter(values));
    }
    if (values.size() % names.size() != 0) throw Error(place, "the loop's values don't come out even");

    std::vector<Scope> turns(values.size() / names.size(), *this);
    // "x y in 0 10, 20 30" has four values for two names, hence two turns; value 2, the 20,
    // becomes x in turn 1.
    for (size_t i = 0; i < values.size(); ++i) turns[i / names.size()].set(names[i % names.size()], values[i]);
    return turns;
}

}  // namespace bake
