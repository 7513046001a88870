#include "level/level_records.h"

#include "core/java/bridge.h"
#include "core/player/lives.h"
#include "core/player/user_data.h"

namespace {

constexpr IntKey lastLevelWon{"passLevelId", -1};
/// The home scene has yet to fly the stars of a new highest level to the star box.
constexpr BoolKey starFlightDue{"grou_host"};
constexpr int lastLevelInPlace = 5;

}  // namespace

void reportLevelReached(int levelIndex) {
    const int number = levelIndex + 1;
    if (Key::levelPlays(number).get() == 0) onEvent(fillIn("level_reach69_1_%d", number / 100), fillIn("%04d", number));
}

bool nextLevelIsInPlace() {
    return Key::nextInPlace.get() && UserData::getLevelEnum() <= lastLevelInPlace;
}

void recordWin(const LevelWin& win) {
    sendStatistics(fillIn("level_score*score*level%d*%d", win.levelIndex, win.score));
    saveTogether([&win] {
        changeLives([](Lives& lives) { lives.unlimited() ? lives.refill() : lives.add(1); });
        UserData::CompileBabiesCount(win.pandas, win.levelIndex);
        if (lastLevelWon.get() < win.levelIndex) lastLevelWon.set(win.levelIndex);
        if (nextLevelIsInPlace()) {
            // The home scene, which would bank these, is not visited in between.
            Key::boxStars.add(UserData::ExportStarCount(win.levelIndex));
            Key::farmExperience.add(win.seeds);
            starFlightDue.set(false);
        } else {
            Key::unbankedSeeds.add(win.seeds);
        }
    });
}
