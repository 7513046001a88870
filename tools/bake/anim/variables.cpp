/*
 * Replaces the expressions in braces within texts, keys and nested values by their results. Each
 * one is evaluated while it is parsed, with one method per level of precedence, and the results
 * count as written where the surrounding text was, except for variables, which keep their own
 * place. Binding parameters fills the scope that these expressions read, one parameter after
 * another, so that later defaults can use earlier values.
 */
#include "bake/anim/variables.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace bake {
namespace {

using Kind = Value::Kind;

/// Works out one expression by recursive descent, loosest operators first.
class Expression {
public:
    Expression(std::string_view text, const Value& origin, const Variables& scope)
        : rest_(text), origin_(origin), scope_(scope) {}

    Value result() {
        Value value = choice();
        // The empty token always matches; it is taken only to skip trailing spaces. Whatever is
        // left then belongs to no expression.
        if (take(""); !rest_.empty()) unexpected();
        return value;
    }

private:
    [[noreturn]] void unexpected() const { origin_.fail("bad expression in \"" + origin_.text() + "\""); }

    bool take(std::string_view token) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    Value choiceUpTo(std::string_view closer) {
        Value value = choice();
        if (!take(closer)) unexpected();
        return value;
    }

    Value choice() {
        Value condition = comparison();
        if (!take("?")) return condition;
        // Both branches are evaluated, as parsing and evaluating are one step, so an unknown
        // variable or a division by zero fails even in the branch that is not chosen.
        const Value yes = choiceUpTo(":");
        // The last branch may be another choice, so a ? 1 : b ? 2 : 3 needs no brackets.
        const Value no = choice();
        return condition.truthy() ? yes : no;
    }

    Value comparison() {
        Value left = sum();
        // Compares printed forms, so the number 2 equals the text '2'. Only one comparison is
        // taken per level; a second needs brackets.
        if (take("==")) return origin_.withFlag(left.printed() == sum().printed());
        if (take("<")) return origin_.withFlag(left.number() < sum().number());
        if (take(">")) return origin_.withFlag(left.number() > sum().number());
        return left;
    }

    Value sum() {
        // Looping keeps the operators left to right: 10 - 4 - 3 is 3, where recursion on the right
        // side would give 9.
        for (Value left = product();;) {
            if (take("+")) {
                left = origin_.withNumber(left.number() + product().number());
            } else if (take("-")) {
                left = origin_.withNumber(left.number() - product().number());
            } else {
                return left;
            }
        }
    }

    Value product() {
        for (Value left = unary();;) {
            if (take("*")) {
                left = origin_.withNumber(left.number() * unary().number());
            } else if (take("/")) {
                left = origin_.withNumber(left.number() / divisor());
            } else if (take("%")) {
                // The result takes the sign of the left side: -7 % 3 is -1.
                left = origin_.withNumber(std::fmod(left.number(), divisor()));
            } else {
                return left;
            }
        }
    }

    double divisor() {
        const double number = unary().number();
        if (number == 0) origin_.fail("division by zero");
        return number;
    }

    Value unary() {
        if (take("-")) return origin_.withNumber(-unary().number());
        if (take("!")) return origin_.withFlag(!unary().truthy());
        Value value = atom();
        while (take("[")) {
            // A fraction is cut off after the range check, so 1.5 picks the second item.
            const double index = choiceUpTo("]").number();
            if (index < 0 || index >= static_cast<double>(value.list().size())) origin_.fail("index out of range");
            // The item lives inside the value that is being overwritten, so it is copied out
            // first.
            value = Value(value.list()[static_cast<std::size_t>(index)]);
        }
        return value;
    }

    Value atom() {
        if (take("(")) return choiceUpTo(")");
        if (take("'")) return quoted();
        if (rest_.empty()) unexpected();
        // A word is looked up as a variable whatever it is, even "true"; a literal text needs
        // single quotes.
        return std::isalpha(static_cast<unsigned char>(rest_.front())) ? variable() : number();
    }

    Value quoted() {
        // There are no escapes in quotes. A closing brace cannot occur there either, as
        // substituteText ends the expression at the first one.
        Value text = origin_.withText(takeWhile([](unsigned char c) { return c != '\''; }));
        if (!take("'")) unexpected();
        return text;
    }

    Value variable() {
        const std::string name = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
        const auto found = scope_.find(name);
        if (found == scope_.end()) origin_.fail("unknown variable \"" + name + "\"");
        return found->second;
    }

    Value number() {
        double number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc{}) unexpected();
        rest_.remove_prefix(end - rest_.data());
        return origin_.withNumber(number);
    }

    std::string takeWhile(bool (*belongs)(unsigned char)) {
        std::string word(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
        rest_.remove_prefix(word.size());
        return word;
    }

    std::string_view rest_;
    // Gives new values their place and errors their text, so it must be a text and outlive the
    // expression.
    const Value& origin_;
    const Variables& scope_;
};

Value substituteText(const Value& value, const Variables& scope) {
    std::string_view rest = value.text();
    std::string result;
    for (std::size_t open = rest.find('{'); open != rest.npos; open = rest.find('{')) {
        const std::size_t close = rest.find('}', open);
        if (close == rest.npos) value.fail("'{' without '}'");
        Value part = Expression(rest.substr(open + 1, close - open - 1), value, scope).result();
        // A text that is nothing but one expression keeps the kind of its result: with n = 3, "{n
        // * 2}" is the number 6 and not a text. The span can equal the whole length only if it
        // starts at the first character.
        if (close - open + 1 == value.text().size()) return part;
        // Between other characters the result must be printable, so a list or a flag fails here.
        // With n = 3, "a{n}b" becomes "a3b".
        result.append(rest.substr(0, open)).append(part.printed());
        rest.remove_prefix(close + 1);
    }
    return value.withText(result.append(rest));
}

}  // namespace

Value substitute(const Value& value, const Variables& scope) {
    if (value.is(Kind::text)) return substituteText(value, scope);
    if (value.is(Kind::list)) {
        Value result = value.blank(Kind::list);
        for (const Value& item : value.list()) result.append(substitute(item, scope));
        return result;
    }
    if (!value.is(Kind::object)) return value;
    Value result = value.blank(Kind::object);
    for (const Value& member : value.members()) {
        // Keys are substituted too. If two of them come out the same, the later member replaces
        // the earlier one in its place.
        result.set(substituteText(member.withText(member.key()), scope).printed(), substitute(member, scope));
    }
    return result;
}

void bindParams(const Value& params, const Value& given, Variables& scope) {
    for (const Value& param : params.members()) {
        // A null parameter has no default and must be given. A given value is stored as it is,
        // while a default is worked out with the parameters before it: for a = null and b = "{a +
        // 1}", giving a = 4 makes b 5.
        const Value* value = param.is(Kind::null) ? &given.at(param.key()) : given.find(param.key());
        scope[param.key()] = value ? *value : substitute(param, scope);
    }
}

}  // namespace bake
