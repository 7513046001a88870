/*
 * Reads the layout and rig files into maps by file name, and gathers the library files of both
 * folders into one library.
 */
#include "bake/anim/sources.h"

namespace bake {

Sources::Sources(const Path& content, PictureSizes sizes) : pictureSizes(std::move(sizes)) {
    read(content / "layouts", layouts);
    read(content / "rigs", rigs);
}

void Sources::read(const Path& folder, ByName& sources) {
    for (const Path& file : filesBelow(folder, ".json")) {
        Value source = Value::parse(readFile(file), file);
        if (file.filename().string().ends_with("library.json")) {
            source.allowOnly("templates styles motions");
            // A deque leaves its elements in place when it grows, so the reference given to the
            // library stays good.
            library.add(libraryFiles_.emplace_back(std::move(source)));
        } else if (const auto [other, isNew] = sources.emplace(file.stem(), std::move(source)); !isNew) {
            throw Error({file}, "the name is taken by " + other->second.place().file.string());
        }
    }
}

}  // namespace bake
