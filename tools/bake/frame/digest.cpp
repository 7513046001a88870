/*
 * Feeds texts, numbers and files byte by byte into one running hash, so the order of calls
 * matters.
 */
#include "bake/frame/digest.h"

namespace bake {

Digest& Digest::text(std::string_view bytes) {
    for (const char byte : bytes) mix(byte);
    // The length marks where a text ends: "ab", "c" feeds other bytes than "a", "bc".
    return number(bytes.size());
}

Digest& Digest::number(uint64_t number) {
    for (int shift = 0; shift < 64; shift += 8) mix(number >> shift);
    return *this;
}

Digest& Digest::file(const Path& file) {
    return text(readFile(file));
}

Digest& Digest::files(const std::vector<Path>& files) {
    for (const Path& each : files) text(each.filename().native()).file(each);
    return *this;
}

Digest& Digest::stamp(const Path& file) {
    if (!exists(file)) throw Error({file}, "is not installed");
    return text(file.native()).number(file_size(file)).number(last_write_time(file).time_since_epoch().count());
}

}  // namespace bake
