/*
 * Holds the parts of a JSON value that need no parser: making values, reading them by kind, and
 * finding or changing members. New values take over file and line from an existing one, so a
 * failure can point to a place in the source. The typed accessors all go through one check, which
 * ends the bake on a mismatch.
 */
#include "bake/anim/value.h"

#include <algorithm>
#include <sstream>

namespace bake {

Value Value::withFlag(bool flag) const {
    Value value = blank(Kind::flag);
    value.number_ = flag;
    return value;
}

Value Value::withNumber(double number) const {
    Value value = blank(Kind::number);
    value.number_ = number;
    return value;
}

Value Value::withText(std::string text) const {
    Value value = blank(Kind::text);
    value.text_ = std::move(text);
    return value;
}

// The items are moved to the new place as well, at every depth, while their keys stay.
Value Value::withValue(Value other) const {
    other.file_ = file_;
    other.line_ = line_;
    for (Value& item : other.items_) item = withValue(std::move(item));
    return other;
}

Value Value::withWord(const std::string& word) const {
    if (word == "true" || word == "false") return withFlag(word == "true");
    return word.find_first_not_of("-.0123456789") == word.npos ? withNumber(toNumber(word, place())) : withText(word);
}

bool Value::flag() const {
    expect(Kind::flag, "true or false");
    return number_ != 0;
}

double Value::number() const {
    expect(Kind::number, "a number");
    return number_;
}

const std::string& Value::text() const {
    expect(Kind::text, "a text");
    return text_;
}

const std::vector<Value>& Value::list() const {
    expect(Kind::list, "a list");
    return items_;
}

const std::vector<Value>& Value::members() const {
    expect(Kind::object, "an object");
    return items_;
}

bool Value::truthy() const {
    // Each kind fills only its own field and the others keep their empty defaults, so no look at
    // the kind is needed. An empty object counts as false too.
    return number_ != 0 || !text_.empty() || !items_.empty();
}

std::string Value::printed() const {
    if (is(Kind::text)) return text_;
    std::ostringstream out;
    // The stream's default format writes 2.0 as "2" and keeps six significant digits. Kinds other
    // than text and number fail here.
    out << number();
    return out.str();
}

// Fails on anything but an object. The pointer leads into this value and is good only until its
// members change.
const Value* Value::find(std::string_view key) const {
    const auto found = std::ranges::find(members(), key, &Value::key_);
    return found == items_.end() ? nullptr : &*found;
}

const Value& Value::at(std::string_view key) const {
    const Value* member = find(key);
    if (!member) fail("\"" + std::string(key) + "\" is missing");
    return *member;
}

void Value::set(std::string key, Value member) {
    const auto found = std::ranges::find(items_, key, &Value::key_);
    // The member takes the key it is stored under, whatever key it had before.
    member.key_ = std::move(key);
    (found == items_.end() ? items_.emplace_back() : *found) = std::move(member);
}

void Value::erase(std::string_view key) {
    std::erase_if(items_, [&](const Value& member) { return member.key_ == key; });
}

void Value::allowOnly(std::string_view keys) const {
    for (const Value& member : members()) {
        if (isOneOf(member.key_, keys)) continue;
        member.fail("unknown key \"" + member.key_ + "\"; known here: " + std::string(keys));
    }
}

void Value::fail(const std::string& message) const {
    throw Error(place(), message);
}

void Value::expect(Kind kind, const char* what) const {
    // An item of a list has no key, so the message then names only what was expected.
    if (!is(kind)) fail(key_.empty() ? std::string("expected ") + what : "\"" + key_ + "\" must be " + what);
}

bool isOneOf(std::string_view word, std::string_view words) {
    // The spaces around both make whole words match: "at" is found in "at from", but "a" is not.
    return (" " + std::string(words) + " ").find(" " + std::string(word) + " ") != std::string::npos;
}

}  // namespace bake
