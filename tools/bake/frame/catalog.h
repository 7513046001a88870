#pragma once

#include <string>
#include <vector>

#include "bake/frame/source.h"

namespace bake {

struct CatalogEntry {
    std::string name;                  ///< What the game loads, without a leading "res/".
    std::string source;                ///< The plain name of what it is made from.
    std::vector<std::string> options;  ///< The rest of the line's words.
    Place place;
    std::string feature;  ///< The folder of its catalog, relative to the kind's folder.
    std::string aliasOf;  ///< For an alias, the entry whose source and options it took.
};

/// Reads every catalog.txt below `folder`. A name listed twice is an error. The lines are:
///
///     loaded_name -> source [option...]
///     loaded_name = other_loaded_name
///
/// Braces make several lines of one, all advancing together: `ball{1..3}.png -> ball_{red,green,blue}`.
std::vector<CatalogEntry> readCatalogs(const Path& folder);

/// The texts that the braces in `text` stand for; `text` itself if it has none.
std::vector<std::string> expandBraces(const std::string& text, const Place& place);

}  // namespace bake
