/*
 * Converts levels to and from one binary table, and writes a level's settings as XML. Writer and
 * Reader are handed in turn to transfer, which fixes the order of the values for both directions.
 * The table starts with a count and one absolute offset a level; packLevels fills that index while
 * the body grows, and unpackLevel follows a single offset without touching the other levels.
 * Damage is noticed only after reading, through the Reader's position.
 */
#include "data/level_packing.h"

#include <bit>
#include <cstdint>
#include <sstream>

namespace {

constexpr std::size_t wordSize = 4;

class Writer {
public:
    void byte(int value) { bytes += static_cast<char>(value); }
    void operator()(bool value) { byte(value); }
    void operator()(BubbleType value) { byte(number(value)); }
    void operator()(float value) { (*this)(std::bit_cast<int>(value)); }
    // Lowest byte first, whatever the machine's own order: 300 is written as 44, 1, 0, 0.
    // Reader::word must match this.
    void operator()(int value) {
        for (std::size_t i = 0; i < wordSize; ++i) byte(value >> (8 * i));
    }

    std::string bytes;
};

class Reader {
public:
    Reader(std::string_view bytes, std::size_t position) : bytes_(bytes), position_(position) {}

    // The position moves on even when nothing is left to read, so one test after a whole series of
    // reads tells whether any of them went past the end.
    bool overran() const { return position_ > bytes_.size(); }
    // Past the end this gives 0, so callers can read on without testing each byte.
    std::uint8_t byte() { return position_++ < bytes_.size() ? bytes_[position_ - 1] : 0; }
    std::uint32_t word() {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < wordSize; ++i) value |= std::uint32_t{byte()} << (8 * i);
        return value;
    }
    void operator()(bool& value) { value = byte() != 0; }
    void operator()(BubbleType& value) { value = BubbleType{byte()}; }
    void operator()(float& value) { value = std::bit_cast<float>(word()); }
    void operator()(int& value) { value = static_cast<int>(word()); }

private:
    std::string_view bytes_;
    std::size_t position_;
};

/// Passes every value of a level through a writer or a reader, so that the two cannot disagree on the order.
void transfer(auto& level, auto& io) {
    // The number of rows is not passed through io. The rows must already exist when reading, or
    // the loops below visit no cells.
    auto& header = level.header;
    io(header.shots);
    for (auto& score : header.stars) io(score);
    io(header.pandas);
    for (auto* rate : {&header.bombFill.red, &header.bombFill.blue, &header.bombFill.green, &header.bombFill.yellow})
        io(*rate);
    io(header.oddRowsShifted);
    for (const auto flag : toolOfferFlags) io(header.offers.*flag);
    for (auto& row : level.rows)
        for (auto& cell : row)
            for (auto* plane : {&cell.code, &cell.colour, &cell.decoration}) io(*plane);
}

template <class Values>
void writeEntry(std::ostream& out, const std::string& key, const Values& values) {
    out << "  <key>" << key << "</key><string>";
    // Empty before the first value only, so an empty list gives an empty string element.
    const char* separator = "";
    for (const auto& value : values) {
        out << separator << value;
        separator = ", ";
    }
    out << "</string>\n";
}

}  // namespace

std::string packLevels(std::span<const Level> levels) {
    Writer index, body;
    index(static_cast<int>(levels.size()));
    for (const Level& level : levels) {
        // Offsets count from the start of the table, index included. With two levels the index
        // takes (2 + 1) * 4 = 12 bytes, so the first level is at 12.
        index(static_cast<int>((levels.size() + 1) * wordSize + body.bytes.size()));
        body.byte(static_cast<int>(level.rows.size()));
        transfer(level, body);
    }
    return index.bytes + body.bytes;
}

std::optional<Level> unpackLevel(std::string_view table, int index) {
    // An empty table reads as a count of 0, which turns down every index.
    if (index < 0 || static_cast<std::uint32_t>(index) >= Reader(table, 0).word()) return std::nullopt;
    Reader offset(table, (index + 1) * wordSize);
    Reader reader(table, offset.word());
    Level level;
    level.rows.resize(reader.byte());
    transfer(level, reader);
    // The count may promise more offsets than the table holds, so both readers are tested. The row
    // count is a byte, so even a damaged one asks for 255 rows at most before it is refused here.
    if (offset.overran() || reader.overran() || level.rows.size() > boardRows) return std::nullopt;
    return level;
}

// File names count from 1: index 3 gives share/dynamic_4.xml, or share/dynamic_4_test.xml for the
// variant.
std::string levelSettingsFile(int index, bool testVariant) {
    return "share/dynamic_" + std::to_string(index + 1) + (testVariant ? "_test.xml" : ".xml");
}

std::string formatLevelSettings(const LevelSettings& settings) {
    const LanternRates& rates = settings.bombFill;
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    writeEntry(out, SettingsKey::shots, std::array{settings.shots});
    writeEntry(out, SettingsKey::stars, settings.stars);
    // The order red, blue, green, yellow is the one in which readSettingsFile takes the rates
    // apart.
    writeEntry(out, SettingsKey::lanternRates, std::array{rates.red, rates.blue, rates.green, rates.yellow});
    for (std::size_t play = 0; play < settings.orders.size(); ++play) {
        std::vector<int> colours;
        for (const BubbleType colour : settings.orders[play]) colours.push_back(number(colour));
        writeEntry(out, SettingsKey::order + std::to_string(play + 1), colours);
    }
    out << "</dict></plist>\n";
    return out.str();
}
