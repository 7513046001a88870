/*
 * Translates between the words of a level grid and cells. A word is a special that stands alone, a
 * colour letter with an optional suffix for a decoration or a chain, or three numbers. The same
 * tables serve both directions and the first match wins, so a text or value should not occur twice
 * in one table. Writing checks a built word by reading it back, and falls back on numbers when the
 * cell differs.
 */
#include "data/cell_symbols.h"

#include <cstdio>
#include <span>

namespace {

struct Symbol {
    std::string_view text;
    int value;
};

// clang-format off
constexpr Symbol colours[] = {
    {"B", 1}, {"R", 2}, {"Y", 3}, {"G", 4}, {"P", 70}, {"C", 71}, {"?", 51}, {"E", 42},
    {"a", 28}, {"b", 29}, {"c", 53}, {"d", 56},
    {"e", 54}, {"f", 55}, {"g", 57}, {"h", 58}, {"i", 60}, {"j", 61}, {"k", 62}};

constexpr Symbol specials[] = {
    {".", 0}, {"Lr", 6}, {"Lb", 7}, {"Lg", 8}, {"Ly", 9}, {"**", 11}, {"Sw", 12}, {"<>", 13}, {"XX", 14}, {"Qm", 27},
    {"Cl", 64}, {"Dk", 65}, {"$1", 66}, {"$2", 67}, {"$3", 68}, {"$4", 69},
    {"F2", 73}, {"f2", 74}, {"F1", 77}, {"f1", 78},
    {"K1", 79}, {"K2", 80}, {"K3", 81}, {"K4", 82}, {"K5", 83}, {"K6", 84}, {"ZZ", 85}, {"zz", 86}, {"Lf", 116},
    {"N9", 125}, {"N8", 126}, {"N7", 127}, {"N6", 128}, {"N5", 129}, {"N4", 130}};

constexpr Symbol decorations[] = {
    {"", 0}, {"@", 52}, {"-", 15}, {"+", 16}, {"!", 63}, {"[", 87}, {"]", 88}, {"\"", 89}, {"#", 124},
    {"'", 131}, {"~", 132}, {"%", 133}, {"^", 134}};

constexpr Symbol chains[] = {
    {"=", 17},  {"=(", 36},  {"=)", 39},  {"=o", 20},  {"=>", 45},  {"=<", 48},
    {"\\", 18}, {"\\(", 37}, {"\\)", 40}, {"\\o", 21}, {"\\>", 46}, {"\\<", 49},
    {"/", 19},  {"/(", 38},  {"/)", 41},  {"/o", 22},  {"/>", 47},  {"/<", 50}};
// clang-format on

constexpr unsigned largestCode = 255;

// The enum's fixed `int` base lets it hold table values that have no enumerator, such as 28 for
// "a".
std::optional<BubbleType> valueOf(std::span<const Symbol> table, std::string_view text) {
    for (const Symbol& symbol : table)
        if (symbol.text == text) return BubbleType{symbol.value};
    return std::nullopt;
}

std::optional<std::string> textOf(std::span<const Symbol> table, BubbleType value) {
    for (const Symbol& symbol : table)
        if (symbol.value == number(value)) return std::string(symbol.text);
    return std::nullopt;
}

std::optional<CellCodes> cellFromNumbers(const std::string& symbol) {
    unsigned code = 0, colour = 0, decoration = 0;
    char rest = 0;
    // `%c` catches anything after the third number, so "17:1:52x" makes 4 matches and is refused.
    if (std::sscanf(symbol.c_str(), "%3u:%3u:%3u%c", &code, &colour, &decoration, &rest) != 3) return std::nullopt;
    if (code > largestCode || colour > largestCode || decoration > largestCode) return std::nullopt;
    return CellCodes{BubbleType(code), BubbleType(colour), BubbleType(decoration)};
}

}  // namespace

std::optional<CellCodes> cellFromSymbol(std::string_view symbol) {
    // Specials come first: "Cl" would otherwise be taken as colour "C" with the unknown suffix
    // "l".
    if (const auto special = valueOf(specials, symbol)) return CellCodes{*special};
    const auto colour = valueOf(colours, symbol.substr(0, 1));
    // An empty word leaves here too, so `substr(1)` below never starts past the end.
    if (!colour) return cellFromNumbers(std::string(symbol));
    if (const auto decoration = valueOf(decorations, symbol.substr(1)))
        return CellCodes{.code = *colour, .decoration = *decoration};
    // With a chain the piece becomes the code and the letter the colour: "B=" is 17:1:0, while
    // "B@" is 1:0:52.
    if (const auto chain = valueOf(chains, symbol.substr(1))) return CellCodes{.code = *chain, .colour = *colour};
    return std::nullopt;
}

std::string symbolOfCell(CellCodes cell) {
    if (const auto special = textOf(specials, cell.code); special && cell == CellCodes{cell.code}) return *special;
    const bool chained = cell.colour != BubbleType::none;
    const auto colour = textOf(colours, chained ? cell.colour : cell.code);
    const auto suffix = chained ? textOf(chains, cell.code) : textOf(decorations, cell.decoration);
    // A chain's word has no place for a decoration: 17:1:52 builds "B=", which reads back as
    // 17:1:0, so numbers are written.
    if (colour && suffix && cellFromSymbol(*colour + *suffix) == cell) return *colour + *suffix;
    return std::to_string(number(cell.code)) + ":" + std::to_string(number(cell.colour)) + ":" +
           std::to_string(number(cell.decoration));
}
