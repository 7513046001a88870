/*
 * Decodes UTF-8 character by character. Each takeCharacter() call removes at least one byte from
 * the view, so the loop in decodeUtf8() ends on malformed input too.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t lastCharacter = 0x10FFFF;
constexpr char32_t firstSurrogate = 0xD800, lastSurrogate = 0xDFFF;
/// By the number of bytes; a lower character has a shorter form, and only that is valid.
constexpr std::array<char32_t, 5> lowestOfLength{0, 0, 0x80, 0x800, 0x10000};

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // One leading 1 bit marks a continuation byte without a lead. 0xE3, binary 11100011, has three
    // and announces three bytes.
    if (length == 1 || length > 4) return replacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte stays in the text: 0xE3 followed by "A" gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= firstSurrogate && character <= lastSurrogate;
    return character >= lowestOfLength[length] && character <= lastCharacter && !surrogate ? character : replacement;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

}  // namespace engine
