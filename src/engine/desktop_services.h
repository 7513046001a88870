#pragma once

#include <string>

namespace engine {

/// A plain dialog of the desktop over the window. Returns when it is dismissed.
void showNotice(const std::string& title, const std::string& text);

/// As `showNotice`, with two answers. Closing the dialog, or having none, is a no.
bool askYesNo(const std::string& title, const std::string& text, const std::string& yes, const std::string& no);

/// Whether `url` is an http or https address, free of spaces and control characters.
bool isWebAddress(const std::string& url);

/// Hands a web address to the browser, with no shell in between. False for any other text.
bool openInBrowser(const std::string& url);

}  // namespace engine
