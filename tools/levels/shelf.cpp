/*
 * Finds each level's file by its number, so index 7 is 007.level, and reads, writes or retunes it
 * there.
 */
#include "levels/shelf.h"

#include <regex>

#include "bake/frame/source.h"
#include "core/format.h"

namespace levels {

std::filesystem::path Shelf::fileOf(int index) const {
    return folder_ / fillIn("%03d.level", index);
}

LevelFile Shelf::read(int index) const {
    try {
        return parseLevelFile(bake::readFile(fileOf(index)));
    } catch (const LevelFileError& error) {
        // Adds the file's path to the parser's line number.
        throw bake::Error({fileOf(index), error.line()}, error.what());
    }
}

void Shelf::write(int index, const std::string& comment, const LevelFile& file) const {
    bake::writeFile(fileOf(index), "; " + comment + "\n" + formatLevelFile(file));
}

void Shelf::retune(int index, const Tuning& tuning) const {
    const auto [one, two, three] = tuning.stars;
    // Only the pair of lines, shots directly followed by stars, is matched; a text without it is
    // written back unchanged.
    bake::writeFile(fileOf(index),
                    std::regex_replace(bake::readFile(fileOf(index)), std::regex("shots [0-9]+\nstars [0-9 ]+"),
                                       fillIn("shots %d\nstars %d %d %d", tuning.shots, one, two, three)));
}

}  // namespace levels
