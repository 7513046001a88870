#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The layouts and rigs of the game, parsed ahead a slice a step while the transition scene waits, so that building
/// the next scene finds them read. They are kept for the run, as those read in play are: all of them together hold
/// about 4 MiB, and the cold start's wait has the steps to parse them all.
class ParseAhead {
public:
    /// Source that a step parses in a millisecond or two; a larger file takes a step of its own.
    static constexpr std::size_t bytesPerSlice = 32 << 10;

    /// Parses waiting files until `bytesPerSlice` of their source have been parsed, at least one. Files that play has
    /// read meanwhile cost nothing. The first slice of a run lists the files.
    void slice();
    /// Every layout and rig has been read.
    bool done() const { return waiting_ && waiting_->empty(); }
    /// The assets still to be parsed, in the order in which they come; empty before the first slice.
    std::vector<std::string> waiting() const;

    /// Whether this layout or rig has been read in this run, ahead or in play.
    static bool isRead(const std::string& asset);
    /// How many layouts and rigs have been read in this run, ahead or in play.
    static std::size_t filesRead();

private:
    struct Waiting {
        std::string name;
        std::uintmax_t bytes;
        /// Whether it reads the file now, rather than finding it read.
        bool (*parse)(const std::string& name);
    };

    static std::deque<Waiting> listFiles();

    std::optional<std::deque<Waiting>> waiting_;
};

ParseAhead& parseAhead();

}  // namespace engine
