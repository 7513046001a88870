/*
 * Encodes mono samples with libsndfile into a temporary file and returns the bytes of that file.
 */
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "bake/audio/studio.h"

namespace bake {
namespace {

// The name's ending alone decides the format.
int formatOf(const std::string& name, const Place& place) {
    if (name.ends_with(".wav")) return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (name.ends_with(".ogg")) return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    if (name.ends_with(".mp3")) return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    throw Error(place, name + " is not a .wav, .ogg or .mp3 file");
}

}  // namespace

std::string encode(const Samples& samples, const std::string& name, const Place& place) {
    SF_INFO info{.samplerate = sampleRate, .channels = 1, .format = formatOf(name, place)};
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> scratch(std::tmpfile());
    // SF_FALSE leaves the descriptor to `scratch`, so it is closed once.
    SNDFILE* sound = scratch ? sf_open_fd(fileno(scratch.get()), SFM_WRITE, &info, SF_FALSE) : nullptr;
    if (!sound) throw Error(place, "can't encode " + name);

    constexpr size_t block = 4096;  // The Vorbis encoder takes its working memory from the stack.
    bool whole = true;
    // 10000 samples go out as 4096, 4096 and 1808. After a failed block, `whole` keeps the rest
    // from being written.
    for (size_t at = 0; at < samples.size(); at += block) {
        const auto count = static_cast<sf_count_t>(std::min(block, samples.size() - at));
        whole = whole && sf_write_float(sound, &samples[at], count) == count;
    }
    // Closing completes the file, so it must come before the reading. It is the first operand so
    // that it happens even after a failed write.
    if (sf_close(sound) != 0 || !whole) throw Error(place, "can't encode " + name);

    std::fseek(scratch.get(), 0, SEEK_END);
    std::string bytes(std::ftell(scratch.get()), '\0');
    std::rewind(scratch.get());
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), scratch.get()));
    return bytes;
}

}  // namespace bake
