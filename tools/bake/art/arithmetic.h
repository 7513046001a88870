#pragma once

#include <string>
#include <string_view>

#include "bake/art/scope.h"

namespace bake {

/// The value of a formula of numbers, variables, + - * / %, the comparisons < > = (1 or 0), brackets and the functions
/// sin and cos (of degrees), abs, sqrt, floor, min, max and rand (0 to 1, always the same for one argument).
double calculate(std::string_view formula, const Scope& scope, const Place& place);

/// How many characters at the start of `text` make a variable's name: letters and digits, and dots between letters.
size_t nameLength(std::string_view text);

/// A number to three decimals, without trailing zeros.
std::string numberText(double number);

}  // namespace bake
