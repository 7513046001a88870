#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "drive/driver.h"
#include "host/desktop/desktop_java_side.h"
#include "monkey/hands.h"
#include "monkey/moody_server.h"
#include "monkey/watchdog.h"

namespace monkey {

/// The ids that are reported as bought lie below this; the first and the last are no item's.
inline constexpr int storeItems = 37;

struct Options {
    /// Decides everything: the save, the screen, the server's mood and each input.
    std::uint64_t seed = 1;
    /// A folder with a save to go on from. Without it the monkey starts a new or an advanced save of its own.
    std::filesystem::path data;
    /// Whether the Java side ever reports a purchase or offerwall coins.
    bool buys = true;
    /// Off for a save that may hold nonsense from the start.
    bool checksHoldings = true;
    /// Off while other threads call into the run, which must then outlast them.
    bool launchesAgain = true;
    std::optional<MoodyServer::Mood> serverMood;
    /// Hears of each input.
    std::ostream* log = nullptr;
};

/// Plays the whole game at random, as a player and a phone might, and launches it again whenever it has ended.
class Monkey {
public:
    explicit Monkey(Options options);

    /// Gives that many inputs. Throws `Fault` when the game is stuck or the player holds less than nothing.
    void play(int inputs);

    drive::Driver& game() { return *game_; }
    const Hands& hands() const { return hands_; }

private:
    /// Only a monkey that keeps shooting for a while sees how levels end.
    enum class Temper { wild, winning, losing, count };

    void launch();
    std::string giveInput();
    std::string disturb();
    std::string leaveAndReturn();
    std::string moveClock();
    std::string reportFromJava();
    void pause();

    Options options_;
    engine::Random random_;
    drive::TemporaryFolder ownData_;
    drive::Options run_;
    MoodyServer server_;
    Hands hands_;
    Watchdog watchdog_;
    Temper temper_ = Temper::wild;
    std::optional<DesktopJavaSide> phone_;
    std::optional<drive::Driver> game_;
};

}  // namespace monkey
