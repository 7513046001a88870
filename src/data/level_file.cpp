/*
 * Reads a level file's text into a `LevelFile` and writes one back. The parser goes line by line:
 * settings come first, the word `grid` switches for good to rows of cells, and `finish` checks the
 * whole. A failed check throws `LevelFileError` with the number of the line reached. The writer
 * leaves out what the reader can work out again, such as a panda count that matches the grid, or
 * which rows are shifted.
 */
#include "data/level_file.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <sstream>

#include "data/cell_symbols.h"

namespace {

using Words = std::vector<std::string>;

// Matched by index with `toolOfferFlags`, for reading and writing alike, so both must keep the
// same order.
constexpr std::array<std::string_view, toolOfferFlags.size()> toolNames{"colour",   "sight", "swap",       "bird",
                                                                        "bad-boon", "death", "dark-powers"};
constexpr std::size_t cellWidth = 4;

Words wordsOf(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Rows alternate between 12 cells and 11: with `oddRowsShifted`, rows 1, 3 and 5 are short,
// otherwise rows 0, 2 and 4.
bool isShifted(const Level& level, std::size_t row) {
    return (row % 2 == 1) == level.header.oddRowsShifted;
}

int pandasIn(const Level& level) {
    int count = 0;
    for (const LevelRow& row : level.rows)
        for (const CellCodes& cell : row) count += cell.decoration == BubbleType::panda;
    return count;
}

class Parser {
public:
    LevelFile parse(std::string_view text) {
        std::istringstream lines{std::string(text)};
        for (std::string line; std::getline(lines, line);) {
            ++line_;
            const Words words = wordsOf(line);
            if (words.empty() || words[0].starts_with(';')) continue;
            inGrid_ ? readRow(words) : readSetting(words[0], {words.begin() + 1, words.end()});
        }
        return finish();
    }

private:
    [[noreturn]] void fail(const std::string& message) const { throw LevelFileError(line_, message); }

    template <class Number, std::size_t count>
    std::array<Number, count> numbers(const Words& words) const {
        if (words.size() != count) fail("expected " + std::to_string(count) + " number(s)");
        std::array<Number, count> values{};
        for (std::size_t i = 0; i < count; ++i) {
            std::istringstream word(words[i]);
            // `eof` demands that the whole word was read: "12x" fails, and so does "1.5" where an
            // int is wanted.
            if (!(word >> values[i]) || !word.eof() || values[i] < 0) fail("'" + words[i] + "' is not a number");
        }
        return values;
    }

    void readSetting(const std::string& name, const Words& values) {
        LevelHeader& header = file_.level.header;
        if (name == "shots") {
            header.shots = numbers<int, 1>(values)[0];
        } else if (name == "stars") {
            header.stars = numbers<int, 3>(values);
        } else if (name == "pandas") {
            pandas_ = numbers<int, 1>(values)[0];
        } else if (name == "lanterns") {
            const auto [red, blue, green, yellow] = numbers<float, 4>(values);
            header.bombFill = {red, blue, green, yellow};
        } else if (name == "tools") {
            for (const std::string& tool : values) readTool(tool);
        } else if (name == "order") {
            readOrder(values);
        } else if (name == "grid") {
            inGrid_ = true;
        } else {
            fail("unknown setting '" + name + "'");
        }
    }

    void readTool(const std::string& name) {
        const auto found = std::ranges::find(toolNames, name);
        if (found == toolNames.end()) fail("unknown tool '" + name + "'");
        file_.level.header.offers.*toolOfferFlags[found - toolNames.begin()] = true;
    }

    void readOrder(const Words& colours) {
        if (orderCount_ == file_.orders.size()) fail("more than five orders");
        // A line without colours still takes up one of the five places.
        std::vector<BubbleType>& order = file_.orders[orderCount_++];
        for (const std::string& word : colours) {
            const CellCodes cell = readCell(word);
            // Refuses decorated cells such as "B@", and letters outside the plain colours, such as
            // "a".
            if (cell != CellCodes{cell.code} || !std::ranges::count(plainColours, cell.code))
                fail("'" + word + "' is not a plain colour");
            order.push_back(cell.code);
        }
    }

    CellCodes readCell(const std::string& word) const {
        const auto cell = cellFromSymbol(word);
        if (!cell) fail("unknown cell '" + word + "'");
        return *cell;
    }

    void readRow(const Words& words) {
        Level& level = file_.level;
        // The first row sets the parity: 12 words mean that row 0 is full, any other count that it
        // is shifted and needs 11. `isShifted` below relies on this.
        if (level.rows.empty()) level.header.oddRowsShifted = words.size() == boardColumns;
        if (level.rows.size() == boardRows) fail("too many rows");
        const std::size_t width = boardColumns - isShifted(level, level.rows.size());
        if (words.size() != width) fail("this row needs " + std::to_string(width) + " cells");
        LevelRow& row = level.rows.emplace_back();
        for (std::size_t column = 0; column < width; ++column) row[column] = readCell(words[column]);
    }

    // Drops empty rows from the bottom only; those above a filled one stay, since a row's place
    // decides whether it is shifted. Errors found here carry the number of the last line.
    LevelFile finish() {
        Level& level = file_.level;
        while (!level.rows.empty() && level.rows.back() == LevelRow{}) level.rows.pop_back();
        if (level.rows.empty()) fail("the level has no grid");
        if (level.header.shots == 0) fail("the level has no shots");
        const auto [one, two, three] = level.header.stars;
        if (one <= 0 || two <= one || three <= two) fail("the level needs three rising star scores");
        level.header.pandas = pandas_.value_or(pandasIn(level));
        return file_;
    }

    LevelFile file_;
    int line_ = 0;
    bool inGrid_ = false;
    std::size_t orderCount_ = 0;
    // Empty until a `pandas` line is read, so that a written 0 differs from no line at all, where
    // the pandas in the grid are counted.
    std::optional<int> pandas_;
};

void writeOrders(std::ostream& out, const ShooterOrders& orders) {
    // Only empty orders at the end are dropped. One in the middle is written as a bare `order`,
    // which keeps the later ones at their play.
    std::size_t count = orders.size();
    while (count > 0 && orders[count - 1].empty()) --count;
    for (std::size_t play = 0; play < count; ++play) {
        out << "order";
        for (const BubbleType colour : orders[play]) out << ' ' << symbolOfCell({colour});
        out << '\n';
    }
}

void writeHeader(std::ostream& out, const Level& level) {
    const LevelHeader& header = level.header;
    out << "shots " << header.shots << '\n';
    out << "stars " << header.stars[0] << ' ' << header.stars[1] << ' ' << header.stars[2] << '\n';
    if (header.pandas != pandasIn(level)) out << "pandas " << header.pandas << '\n';
    if (const LanternRates rates = header.bombFill; rates != LanternRates{})
        out << "lanterns " << rates.red << ' ' << rates.blue << ' ' << rates.green << ' ' << rates.yellow << '\n';
    // This leaves the whole function, so the tools must remain the last setting written here.
    if (header.offers == ToolOffers{}) return;
    out << "tools";
    for (std::size_t tool = 0; tool < toolNames.size(); ++tool)
        if (header.offers.*toolOfferFlags[tool]) out << ' ' << toolNames[tool];
    out << '\n';
}

std::string formatRow(const LevelRow& row, bool shifted) {
    std::string line(shifted ? cellWidth / 2 : 0, ' ');
    for (int column = 0; column < boardColumns - shifted; ++column) {
        std::string symbol = symbolOfCell(row[column]);
        // A long word gets one space after it: "17:1:52" takes 8 places and doesn't run into the
        // next cell.
        symbol.resize(std::max(cellWidth, symbol.size() + 1), ' ');
        line += symbol;
    }
    return line.erase(line.find_last_not_of(' ') + 1);
}

}  // namespace

LevelFile parseLevelFile(std::string_view text) {
    return Parser().parse(text);
}

std::string formatLevelFile(const LevelFile& file) {
    std::ostringstream out;
    writeHeader(out, file.level);
    writeOrders(out, file.orders);
    // The settings must be out before this word, since the reader takes the lines after it as
    // rows.
    out << "grid\n";
    for (std::size_t row = 0; row < file.level.rows.size(); ++row)
        out << formatRow(file.level.rows[row], isShifted(file.level, row)) << '\n';
    return out.str();
}
