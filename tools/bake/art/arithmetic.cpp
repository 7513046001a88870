/*
 * Evaluates a formula while reading it, without building a tree. The methods call one another by
 * precedence, from comparison() through sum() and product() to factor(), and a bracket or an
 * argument leads back to comparison(). They share rest_, the unread tail of the formula, which
 * shrinks from the front, so the order of the calls is the order of the text. What can't be read
 * ends in an Error with the place of the formula.
 */
#include "bake/art/arithmetic.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "bake/frame/digest.h"

namespace bake {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

// The seed is hashed as text of three decimals, so 0.5 and 0.5001 give the same result.
double scatter(double seed) {
    constexpr int steps = 10007;
    return static_cast<double>(Digest().text(numberText(seed)).value() % steps) / steps;
}

class Calculator {
public:
    Calculator(std::string_view formula, const Scope& scope, const Place& place)
        : formula_(formula), rest_(formula), scope_(scope), place_(place) {}

    double result() {
        const double value = comparison();
        // Unread text is an error: 1 < 2 < 3 fails, because one comparison is read and the second
        // sign remains. So is an infinite or undefined end value, such as that of 1 / 0.
        if (!rest_.empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw Error(place_, "can't work out '" + std::string(formula_) + "'"); }

    // Skips blanks even if the sign isn't there. factor() relies on this: its first take() leaves
    // rest_ at the start of the name or number.
    bool take(char sign) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double comparison() {
        const double left = sum();
        if (take('<')) return left < sum();
        if (take('>')) return left > sum();
        if (take('=')) return left == sum();
        return left;
    }

    double sum() {
        // Works from left to right, so 10 - 3 - 2 is 5.
        for (double value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // The result has the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) return upTo(')');
        const std::string name(rest_.substr(0, nameLength(rest_)));
        if (name.empty()) return number();
        rest_.remove_prefix(name.size());
        return take('(') ? call(name) : toNumber(scope_.get(name, place_), place_);
    }

    double upTo(char end) {
        const double value = comparison();
        if (!take(end)) fail();
        return value;
    }

    double number() {
        double value = 0;
        const auto [end, fault] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (fault != std::errc()) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    double call(const std::string& function) {
        if (function == "min" || function == "max") {
            // Read into a variable first, since both arguments come off rest_ and have to be taken
            // in order.
            const double first = upTo(',');
            return function == "min" ? std::fmin(first, upTo(')')) : std::fmax(first, upTo(')'));
        }
        const double argument = upTo(')');
        if (function == "sin") return std::sin(argument * radiansPerDegree);
        if (function == "cos") return std::cos(argument * radiansPerDegree);
        if (function == "abs") return std::abs(argument);
        if (function == "sqrt") return std::sqrt(argument);
        if (function == "floor") return std::floor(argument);
        if (function == "rand") return scatter(argument);
        fail();
    }

    std::string_view formula_;
    std::string_view rest_;
    const Scope& scope_;
    const Place& place_;
};

}  // namespace

double calculate(std::string_view formula, const Scope& scope, const Place& place) {
    return Calculator(formula, scope, place).result();
}

// A dot counts only if a letter follows: "red.dark" gives 8, but "x.5" gives 1, and the full stop
// after a name stays outside it.
size_t nameLength(std::string_view text) {
    const auto isLetter = [&](size_t i) {
        return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]));
    };
    const auto isDigit = [&](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    if (!isLetter(0)) return 0;
    size_t length = 1;
    while (isLetter(length) || isDigit(length) || (isLetter(length + 1) && text[length] == '.')) ++length;
    return length;
}

std::string numberText(double number) {
    // Adding 0.0 turns -0 into 0, so -0.0001 doesn't come out as "-0". to_string() writes six
    // decimals, so the zeros cut below are behind the point: "100.000000" becomes "100." and then
    // "100".
    std::string text = std::to_string(std::round(number * 1000) / 1000 + 0.0);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace bake
