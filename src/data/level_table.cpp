/*
 * Answers requests for a level or its settings, first from the replacements made in this run and
 * otherwise from the built-in assets. Grids come out of the packed table, settings out of one
 * property list a level, and both kinds of settings pass through the same cut of shots.
 */
#include "data/level_table.h"

#include <map>

#include "data/level_packing.h"
#include "engine/base/per_run.h"
#include "engine/io/files.h"
#include "engine/io/plist.h"

namespace {

constexpr int firstCutLevel = 30;
constexpr int shotsNeverCut = 20;
/// Just under a tenth, so that 30 shots lose 2 and not 3.
constexpr float cutShare = 0.099999994F;

struct Table {
    // An unreadable asset leaves no bytes, and loadLevel then gives an empty level for any index
    // without a replacement.
    std::string bytes = engine::files().read(levelTableFile).value_or("");
};

engine::PerRun<Table> table;
engine::PerRun<std::map<int, LevelFile>> replacements;

/// The first numbers of a value; those that it lacks are 0.
template <class Number, std::size_t count>
std::array<Number, count> firstNumbers(const engine::Plist& value) {
    const std::vector<float> numbers = value.numbers();
    std::array<Number, count> first{};
    // Numbers beyond the count are ignored, and a fraction is dropped when the target is int.
    for (std::size_t i = 0; i < std::min(count, numbers.size()); ++i) first[i] = static_cast<Number>(numbers[i]);
    return first;
}

LevelSettings readSettingsFile(const std::string& name) {
    const engine::Plist file = engine::Plist::load(name);
    const auto [red, blue, green, yellow] = firstNumbers<float, 4>(file[SettingsKey::lanternRates]);
    LevelSettings settings{.shots = file[SettingsKey::shots].asInt(),
                           .stars = firstNumbers<int, 3>(file[SettingsKey::stars]),
                           .bombFill = {red, blue, green, yellow}};
    // Plays are numbered from 1 in the keys, so orders[0] comes from bubbleOrder1.
    for (std::size_t play = 0; play < settings.orders.size(); ++play)
        for (const float colour : file[SettingsKey::order + std::to_string(play + 1)].numbers())
            settings.orders[play].push_back(BubbleType{static_cast<int>(colour)});
    return settings;
}

}  // namespace

Level loadLevel(int index) {
    if (const auto found = replacements->find(index); found != replacements->end()) return found->second.level;
    return unpackLevel(table->bytes, index).value_or(Level{});
}

LevelSettings loadLevelSettings(int index, bool testVariant) {
    const auto found = replacements->find(index);
    // A replacement brings its own settings, so the test variant has no effect on it.
    LevelSettings settings =
        found != replacements->end()
            ? found->second.settings()
            : readSettingsFile(levelSettingsFile(index, testVariant && index == levelWithTestVariant));
    // Replacements hold uncut shots too; cutting here once covers both sources.
    settings.shots = shotsAfterCut(index, settings.shots);
    return settings;
}

int shotsAfterCut(int index, int shots) {
    if (index < firstCutLevel || shots <= shotsNeverCut) return shots;
    // The cast drops the fraction of the loss: 45 shots lose 4 and leave 41. At the threshold, 20
    // shots stay 20 while 21 become 19.
    return shots - static_cast<int>(static_cast<float>(shots) * cutShare);
}

// The index is not checked against the table, so this can also supply a level that the table
// lacks. A second call for the same index overwrites the first.
void replaceLevel(int index, LevelFile file) {
    (*replacements)[index] = std::move(file);
}
