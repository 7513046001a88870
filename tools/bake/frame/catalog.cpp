/*
 * Reads the catalogs below a folder into one list of entries. Each line is first expanded by its
 * braces, and each resulting text is parsed as an entry or an alias. Aliases are resolved after
 * the last file, so they may name entries that come later or stand in another catalog.
 */
#include "bake/frame/catalog.h"

#include <map>

#include "bake/frame/plan.h"

namespace bake {
namespace {

/// "1..3,7" is 1, 2, 3, 7.
std::vector<std::string> choices(const std::string& list, const Place& place) {
    std::vector<std::string> result;
    for (const std::string& item : split(list, ", ")) {
        const size_t dots = item.find("..");
        if (dots == std::string::npos) {
            result.push_back(item);
            continue;
        }
        const int first = static_cast<int>(toNumber(item.substr(0, dots), place));
        const int last = static_cast<int>(toNumber(item.substr(dots + 2), place));
        // Ranges may count down: "3..1" gives 3, 2, 1. The loop ends one step past `last`, so
        // `last` itself is included, and "2..2" gives one item.
        const int step = first <= last ? 1 : -1;
        for (int value = first; value != last + step; value += step) result.push_back(std::to_string(value));
    }
    return result;
}

CatalogEntry parseEntry(const std::string& text, const Place& place) {
    const std::vector<std::string> words = split(text);
    if (words.size() == 3 && words[1] == "=") {
        return {.name = assetName(words[0]), .place = place, .aliasOf = assetName(words[2])};
    }
    if (words.size() < 3 || words[1] != "->") throw Error(place, "expected 'name -> source' or 'name = other name'");
    return {assetName(words[0]), words[2], {words.begin() + 3, words.end()}, place};
}

void resolveAliases(std::vector<CatalogEntry>& entries) {
    // Points into `entries`, which must not grow or move while this map is in use.
    std::map<std::string, const CatalogEntry*> byName;
    for (const CatalogEntry& entry : entries) {
        const auto [earlier, isNew] = byName.emplace(entry.name, &entry);
        if (!isNew) throw Error(entry.place, "'" + entry.name + "' is also listed at " + earlier->second->place.text());
    }
    for (CatalogEntry& entry : entries) {
        if (entry.aliasOf.empty()) continue;
        const auto target = byName.find(entry.aliasOf);
        if (target == byName.end()) throw Error(entry.place, "no catalog lists '" + entry.aliasOf + "'");
        // With chains refused, an alias copies from an entry that this loop leaves unchanged, so
        // the order of entries doesn't matter. Circles such as a = b with b = a are caught here
        // too.
        if (!target->second->aliasOf.empty()) throw Error(entry.place, "'" + entry.aliasOf + "' is an alias itself");
        entry.source = target->second->source;
        entry.options = target->second->options;
    }
}

}  // namespace

std::vector<std::string> expandBraces(const std::string& text, const Place& place) {
    const size_t open = text.find('{');
    if (open == std::string::npos) return {text};
    const size_t close = text.find('}', open);
    if (close == std::string::npos) throw Error(place, "a brace is not closed");

    std::vector<std::string> texts = choices(text.substr(open + 1, close - open - 1), place);
    // The recursion expands what follows the first brace. "a{1,2}_{x,y}" becomes "a1_x" and
    // "a2_y", not four combinations.
    const std::vector<std::string> rests = expandBraces(text.substr(close + 1), place);
    if (texts.empty() || (rests.size() > 1 && rests.size() != texts.size())) {
        throw Error(place, "the braces must hold the same number of items");
    }
    // A single rest, as when no more braces follow, is repeated for each item by the remainder.
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = text.substr(0, open) + texts[i] + rests[i % rests.size()];
    return texts;
}

std::vector<CatalogEntry> readCatalogs(const Path& folder) {
    std::vector<CatalogEntry> entries;
    for (const Path& file : filesBelow(folder, "/catalog.txt")) {
        for (const Line& line : readLines(file)) {
            for (const std::string& text : expandBraces(line.text, line.place)) {
                entries.push_back(parseEntry(text, line.place));
                // For "menu/catalog.txt" below the folder this is "menu"; for a catalog in the
                // folder itself it is empty.
                entries.back().feature = file.lexically_relative(folder).parent_path().string();
            }
        }
    }
    resolveAliases(entries);
    return entries;
}

}  // namespace bake
