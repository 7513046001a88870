#pragma once

#include <cstdint>
#include <string>

// One round of feeding the game damaged forms of what comes from outside. A round fails by a crash, a sanitizer's
// report or an exception; the seed repeats it.
namespace monkey {

/// The monkey plays while all the server's lists and their pictures are fetched, garbled, again and again.
void fuzzReplies(std::uint64_t seed);

/// Garbled copies of a PNG or JPEG file are taken as downloads.
void fuzzPictures(std::uint64_t seed, const std::string& soundFile);

/// The monkey plays, the bytes of its save are damaged, and it plays on.
void fuzzSave(std::uint64_t seed);

/// The monkey plays while two other threads make the Java side's reports. For the thread sanitizer above all.
void reportFromThreads(std::uint64_t seed);

}  // namespace monkey
