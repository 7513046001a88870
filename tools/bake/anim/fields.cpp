/*
 * Reads typed settings out of parsed values; malformed points and colours are reported through the
 * value itself, and a fallback stands in only for a key that is absent, since a field that is
 * there is converted whatever it holds.
 */
#include "bake/anim/fields.h"

namespace bake {

engine::Vec2 toPoint(const Value& value) {
    if (value.is(Value::Kind::number)) return {value.number(), value.number()};
    if (value.list().size() != 2) value.fail("expected two numbers");
    return {value.list()[0].number(), value.list()[1].number()};
}

int toColor(const Value& value) {
    const std::string& text = value.text();
    // std::stoi stops quietly at the first character that is no digit, so the whole text is
    // checked first; "#ffc62e" then gives 0xffc62e, which is 16762414.
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        value.fail("\"" + text + "\" is not a colour like \"#ffc62e\"");
    }
    return std::stoi(text.substr(1), nullptr, 16);
}

engine::Vec2 pointOr(const Value& object, std::string_view key, engine::Vec2 fallback) {
    const Value* field = object.find(key);
    return field ? toPoint(*field) : fallback;
}

double numberOr(const Value& object, std::string_view key, double fallback) {
    const Value* field = object.find(key);
    return field ? field->number() : fallback;
}

bool flagOr(const Value& object, std::string_view key, bool fallback) {
    const Value* field = object.find(key);
    return field ? field->flag() : fallback;
}

std::string textOr(const Value& object, std::string_view key, const std::string& fallback) {
    const Value* field = object.find(key);
    return field ? field->text() : fallback;
}

}  // namespace bake
