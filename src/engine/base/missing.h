#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Records that something was asked for and not found. Play goes on; the tests require the record to be empty.
/// `kind` is "frame", "file", "node", "animation", "glyph" or "text". Any thread may call.
void reportMissing(std::string_view kind, std::string_view name);

/// Everything reported so far, sorted, each once, as "kind: name".
std::vector<std::string> missingNames();

void forgetMissing();

}  // namespace engine
