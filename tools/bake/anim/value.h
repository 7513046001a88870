#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bake/frame/source.h"

namespace bake {

/// A JSON value that remembers where it was written, so that whoever finds fault with it can say so.
/// Objects keep their order. The accessors fail the bake when the value is of another kind.
class Value {
public:
    enum class Kind { null, flag, number, text, list, object };

    Value() = default;
    Value(Kind kind, std::shared_ptr<const std::string> file, int line)
        : kind_(kind), file_(std::move(file)), line_(line) {}

    /// Reads JSON, with `//` comments and trailing commas.
    static Value parse(std::string_view source, const std::string& file);

    /// New values that count as written where this one was.
    Value blank(Kind kind) const { return {kind, file_, line_}; }
    Value withFlag(bool flag) const;
    Value withNumber(double number) const;
    Value withText(std::string text) const;
    /// A number or a flag if the word is one, else a text.
    Value withWord(const std::string& word) const;
    /// A copy of all of `other`.
    Value withValue(Value other) const;

    bool is(Kind kind) const { return kind_ == kind; }
    bool flag() const;
    double number() const;
    const std::string& text() const;
    const std::vector<Value>& list() const;
    /// The members of an object; each knows its `key`.
    const std::vector<Value>& members() const;
    const std::string& key() const { return key_; }

    /// False for null, false, 0, "" and an empty list.
    bool truthy() const;
    /// A text as it is, a number in its shortest form.
    std::string printed() const;

    const Value* find(std::string_view key) const;
    /// A member that must be there.
    const Value& at(std::string_view key) const;
    void append(Value item) { items_.push_back(std::move(item)); }
    /// Replaces a member in its place, or adds it at the end.
    void set(std::string key, Value member);
    void erase(std::string_view key);
    /// Fails on a member whose key is not among the space-separated `keys`.
    void allowOnly(std::string_view keys) const;

    Place place() const { return {file_ ? *file_ : "", line_}; }
    [[noreturn]] void fail(const std::string& message) const;

private:
    void expect(Kind kind, const char* what) const;

    Kind kind_ = Kind::null;
    std::shared_ptr<const std::string> file_;
    int line_ = 0;
    std::string key_;
    double number_ = 0;
    std::string text_;
    std::vector<Value> items_;
};

/// Whether `word` is among the space-separated `words`.
bool isOneOf(std::string_view word, std::string_view words);

}  // namespace bake
