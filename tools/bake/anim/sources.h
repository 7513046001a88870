#pragma once

#include <deque>

#include "bake/anim/library.h"
#include "bake/anim/pictures.h"

namespace bake {

/// Everything below content/layouts and content/rigs, read once.
struct Sources {
    using ByName = std::map<std::string, Value>;

    Sources(const Path& content, PictureSizes sizes);
    Sources(const Sources&) = delete;

    ByName layouts;
    ByName rigs;
    /// What the library.json files define, for all to use.
    Library library;
    PictureSizes pictureSizes;

private:
    void read(const Path& folder, ByName& sources);

    std::deque<Value> libraryFiles_;
};

}  // namespace bake
