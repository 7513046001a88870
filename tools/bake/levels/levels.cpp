/*
 * Turns the level files into one packed table and a settings file for each level. Planning only
 * lists and digests the files; a single job parses them all, because the table needs every level
 * from 0 to levelCount - 1.
 */
#include "bake/levels/levels.h"

#include <map>

#include "data/level_packing.h"
#include "data/level_table.h"

namespace bake {
namespace {

int indexOf(const Path& file) {
    const double index = toNumber(file.stem().string(), {file});
    if (index < 0 || index >= levelCount) throw Error({file}, "there is no such level index");
    return static_cast<int>(index);
}

std::map<int, LevelFile> readLevels(const std::vector<Path>& files) {
    std::map<int, LevelFile> levels;
    for (const Path& file : files) {
        try {
            // The files come from any depth and "7.level" and "07.level" both mean 7, so an index
            // can turn up twice. emplace then keeps the first and returns false.
            if (!levels.emplace(indexOf(file), parseLevelFile(readFile(file))).second)
                throw Error({file}, "another file has this index");
        } catch (const LevelFileError& error) {
            // The parser knows the line but not the file, which is added here.
            throw Error({file, error.line()}, error.what());
        }
    }
    return levels;
}

void bakeLevels(const std::vector<Path>& files, Output& output) {
    const std::map<int, LevelFile> written = readLevels(files);
    std::vector<Level> table;
    for (int index = 0; index < levelCount; ++index) {
        // Levels are appended in order of index, so a gap would shift all later ones in the table.
        // `files` has a front, as no job is planned for an empty list.
        if (!written.contains(index)) throw Error({files.front().parent_path()}, "no level " + std::to_string(index));
        const LevelFile& file = written.at(index);
        table.push_back(file.level);
        const std::string settings = formatLevelSettings(file.settings());
        output.write(levelSettingsFile(index), settings);
        if (index == levelWithTestVariant) output.write(levelSettingsFile(index, true), settings);
    }
    output.write(levelTableFile, packLevels(table));
}

}  // namespace

void planLevels(Plan& plan) {
    const Path folder = plan.content() / "levels";
    const std::vector<Path> files = filesBelow(folder, ".level");
    if (files.empty()) return;
    Digest inputs;
    // The index comes from the file's name, so swapping the names of two files must change the
    // digest even though their bytes stay the same.
    for (const Path& file : files) inputs.text(file.filename().string()).file(file);
    plan.add({"table", {folder}, inputs, [files](Output& output) { bakeLevels(files, output); }});
}

}  // namespace bake
