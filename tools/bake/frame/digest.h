#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "bake/frame/source.h"

namespace bake {

/// A hash of all that a job's result depends on: `Digest().file(source).text(options)`.
class Digest {
public:
    Digest& text(std::string_view bytes);
    Digest& number(uint64_t number);

    /// The file's content.
    Digest& file(const Path& file);
    Digest& files(const std::vector<Path>& files);

    /// The file's path, size and time: for large files of the system, such as fonts.
    Digest& stamp(const Path& file);

    uint64_t value() const { return value_; }

private:
    void mix(unsigned char byte) { value_ = (value_ ^ byte) * 0x100000001b3; }  // FNV-1a

    uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace bake
