#pragma once

#include <string>

namespace engine {

/// Whether `url` is an http or https address, free of spaces and control characters.
bool isWebAddress(const std::string& url);

/// Hands a web address to the browser, with no shell in between. False for any other text.
bool openInBrowser(const std::string& url);

}  // namespace engine
