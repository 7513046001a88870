#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The layouts and rigs of the game, parsed ahead a slice a step while the transition scene waits, so that building
/// the next scene finds them read. They are kept for the run, as those read in play are: all of them together hold
/// about 3.5 MiB, and the cold start's wait has the steps to read them all.
class ParseAhead {
public:
    /// Source that a step parses in a millisecond or two.
    static constexpr std::size_t bytesPerSlice = 32 << 10;

    ParseAhead();
    ~ParseAhead();

    /// Parses waiting files, smallest first, until `bytesPerSlice` of their source have been parsed. A larger file has
    /// its text parsed on another thread, and the next slice makes the file of it, alone. Files that play has read
    /// meanwhile cost nothing. The first slice of a run lists the files.
    void slice();
    /// Every layout and rig has been read.
    bool done() const { return waiting_ && waiting_->empty(); }
    /// The assets still to be read, smallest first, that under way among them; empty before the first slice.
    std::vector<std::string> waiting() const;

    /// Whether this layout or rig has been read in this run, ahead or in play.
    static bool isRead(const std::string& asset);
    /// How many layouts and rigs have been read in this run, ahead or in play.
    static std::size_t filesRead();

private:
    struct Waiting {
        std::string name;
        std::uintmax_t bytes;
        bool layout;  ///< Or else a rig.
    };
    struct UnderWay;

    static std::deque<Waiting> listFiles();
    /// Starts parsing the first waiting file on another thread, or makes the file of it.
    void readLarge();

    std::optional<std::deque<Waiting>> waiting_;
    std::unique_ptr<UnderWay> underWay_;  ///< The text of the first waiting file, being parsed.
};

ParseAhead& parseAhead();

}  // namespace engine
