/*
 * Passes a text to SDL's URL opener only after its bytes and its scheme have been checked.
 */
#include "engine/io/browser.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

bool isWebAddress(const std::string& url) {
    // Unsigned, since bytes from 0x80 up could otherwise be negative and be refused.
    const bool clean = std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; });
    return clean && (url.starts_with("http://") || url.starts_with("https://"));
}

bool openInBrowser(const std::string& url) {
    return isWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
