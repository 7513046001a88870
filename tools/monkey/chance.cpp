/*
 * Damages a byte string at random: garbled decides how many accidents happen, and befall carries
 * out one of seven kinds at a random place.
 */
#include "monkey/chance.h"

#include <array>

namespace monkey {
namespace {

using namespace std::string_view_literals;

constexpr int mostAccidents = 8;
constexpr int longestStretch = 64;
// The sv suffix keeps the length, so the word made of one zero byte is not cut to nothing.
constexpr std::array awkwardWords{"*"sv,
                                  "\t"sv,
                                  "\n"sv,
                                  "/"sv,
                                  "../"sv,
                                  "\0"sv,
                                  "%s%n"sv,
                                  "true"sv,
                                  "false"sv,
                                  "-1"sv,
                                  "0"sv,
                                  "2147483647"sv,
                                  "-2147483648"sv,
                                  "99999999999999999999"sv,
                                  "\xff\xff\xff\xff"sv,
                                  "\x7f\xff\xff\xff"sv,
                                  "file:///"sv};

enum class Accident { flippedBit, otherByte, overwritten, inserted, lost, repeated, cutShort, count };

void befall(std::string& bytes, engine::Random& random) {
    // The string must hold at least one byte, or there is no position to draw; garbled checks this
    // before each call.
    const std::size_t at = random.below(static_cast<int>(bytes.size()));
    const std::size_t length = 1 + random.below(longestStretch);
    const std::string_view word = anyOf(random, awkwardWords);
    switch (static_cast<Accident>(random.below(static_cast<int>(Accident::count)))) {
        case Accident::flippedBit: bytes[at] ^= static_cast<char>(1 << random.below(8)); break;
        case Accident::otherByte: bytes[at] = static_cast<char>(random.next()); break;
        case Accident::overwritten: bytes.replace(at, word.size(), word); break;
        case Accident::inserted: bytes.insert(at, word); break;
        // A length past the end is clipped, by erase as by substr below.
        case Accident::lost: bytes.erase(at, length); break;
        case Accident::repeated: bytes.insert(at, bytes.substr(at, length)); break;
        default: bytes.resize(at);
    }
}

}  // namespace

std::string garbled(std::string bytes, engine::Random& random) {
    // The nested draws favour few accidents: of 1 to 8, a single one comes up about a third of the
    // time. The loop also ends once a cut or a loss has emptied the string.
    for (int left = 1 + random.below(1 + random.below(mostAccidents)); left > 0 && !bytes.empty(); --left)
        befall(bytes, random);
    return bytes;
}

}  // namespace monkey
