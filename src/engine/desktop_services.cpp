/*
 * Shows message boxes over the window of the current GL context, and passes checked web addresses
 * on to the desktop, all through SDL.
 */
#include "engine/desktop_services.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace engine {

void showNotice(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), SDL_GL_GetCurrentWindow());
}

bool askYesNo(const std::string& title, const std::string& text, const std::string& yes, const std::string& no) {
    enum Answer { refused, agreed };
    const std::array buttons{SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, agreed, yes.c_str()},
                             SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, refused, no.c_str()}};
    const SDL_MessageBoxData dialog{.flags = SDL_MESSAGEBOX_INFORMATION,
                                    .window = SDL_GL_GetCurrentWindow(),
                                    .title = title.c_str(),
                                    .message = text.c_str(),
                                    .numbuttons = static_cast<int>(buttons.size()),
                                    .buttons = buttons.data()};
    // Starting from a refusal covers a box that can't be shown; one closed without a button gives
    // -1, which isn't agreement either.
    int answer = refused;
    return SDL_ShowMessageBox(&dialog, &answer) == 0 && answer == agreed;
}

bool isWebAddress(const std::string& url) {
    // Bytes are compared as unsigned, so UTF-8 bytes from 0x80 up pass; as signed characters they
    // would count as below the space and be refused.
    const bool clean = std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; });
    return clean && (url.starts_with("http://") || url.starts_with("https://"));
}

bool openInBrowser(const std::string& url) {
    return isWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
