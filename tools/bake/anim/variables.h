#pragma once

#include <map>
#include <string>

#include "bake/anim/value.h"

namespace bake {

/// The variables that `{...}` in a text can use.
using Variables = std::map<std::string, Value, std::less<>>;

/// `value` with every `{expression}` in its texts and keys worked out. A text that is one expression and nothing
/// else becomes that expression's value, of whatever kind.
Value substitute(const Value& value, const Variables& scope);

/// Adds the members of `params` to `scope`. A member of `given` replaces the default of the same key; a default may
/// use the parameters before it, and null marks one that must be given.
void bindParams(const Value& params, const Value& given, Variables& scope);

}  // namespace bake
