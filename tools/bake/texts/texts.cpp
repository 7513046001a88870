/*
 * Turns files of numbered rows into scrambled tables of texts, boxes and resource names.
 * Everything is read and checked during planning: translations must have the numbers and
 * placeholders of the English texts, and each English text needs a box. Languages with low ids
 * share one table, a column each, and the others get a file of their own. The results are added as
 * files whose bytes are ready.
 */
#include "bake/texts/texts.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "build_settings.h"
#include "data/text_files.h"

namespace bake {
namespace {

/// What follows "number<tab>" on each line of a source, by that number.
using Rows = std::map<int, Line>;

Rows readRows(const Path& file, int count) {
    Rows rows;
    // A file that isn't there counts as one without rows. For translations and boxes, the
    // comparison with English then reports the gaps.
    if (!exists(file)) return rows;
    for (const Line& line : readLines(file)) {
        // readLines trims the ends, so a number with nothing after its tab has lost the tab by now
        // and fails here.
        const size_t tab = line.text.find('\t');
        if (tab == std::string::npos) throw Error(line.place, "expected a number, a tab and a value");
        const double number = toNumber(line.text.substr(0, tab), line.place);
        // Checked before the number becomes an int key. The rows run from 0 to `count` - 1.
        if (number < 0 || number >= count) throw Error(line.place, "the number must be below " + std::to_string(count));
        if (!rows.emplace(number, Line{line.place, line.text.substr(tab + 1)}).second) {
            throw Error(line.place, "this number is listed twice");
        }
    }
    return rows;
}

Rows readTexts(const Path& file, int count) {
    Rows rows = readRows(file, count);
    for (const auto& [id, row] : rows) {
        // Tabs part the columns of the finished table, so one within a text would push the
        // following cells aside.
        if (row.text.find('\t') != std::string::npos) throw Error(row.place, "a text cannot hold a tab");
    }
    return rows;
}

size_t placeholders(const std::string& text) {
    size_t count = 0;
    for (size_t at = text.find("%d"); at != std::string::npos; at = text.find("%d", at + 1)) ++count;
    return count;
}

/// The texts of a language, which must match the English ones line for line.
Rows readTranslation(const Path& file, const Rows& english) {
    Rows rows = readTexts(file, TextFiles::textCount);
    for (const auto& [id, row] : rows) {
        if (!english.contains(id)) throw Error(row.place, "there is no English text of this number");
        if (placeholders(row.text) != placeholders(english.at(id).text)) {
            throw Error(row.place, "needs as many \"%d\" as the English text");
        }
    }
    // The loop above finds rows that English lacks; this one finds the reverse. The translation
    // has no line to blame then, so the English one is named.
    for (const auto& [id, row] : english) {
        if (!rows.contains(id)) throw Error(row.place, "this text is missing from " + file.filename().string());
    }
    return rows;
}

Rows readBoxes(const Path& file, const Rows& english) {
    Rows boxes = readRows(file, TextFiles::textCount);
    for (auto& [id, box] : boxes) {
        const std::vector<std::string> sides = split(box.text);
        if (sides.size() != 2) throw Error(box.place, "expected a width and a height");
        const auto side = [&, &place = box.place](int index) {
            // Rounded before the test, so 12.5 becomes 13, while 0.4 becomes 0 and is refused.
            const long length = std::lround(toNumber(sides[index], place));
            if (length <= 0) throw Error(place, "a box needs a size");
            return std::to_string(length);
        };
        // The sides may be parted by any blanks in the source; from here on it is exactly one tab,
        // so a box fills two columns of the table.
        box.text = side(0) + '\t' + side(1);
    }
    // A box whose number has no English text is let through.
    for (const auto& [id, text] : english) {
        if (!boxes.contains(id)) throw Error(text.place, "this text has no box in boxes.tsv");
    }
    return boxes;
}

std::string scrambledTable(const std::vector<Rows>& columns, int rowCount) {
    std::string bytes(TextFiles::byteOrderMark);
    for (int id = 0; id < rowCount; ++id) {
        for (const Rows& column : columns) {
            // An empty cell still gets its tab or line end, so the row with id 3 is always the
            // fourth line and each language keeps its column.
            if (const auto cell = column.find(id); cell != column.end()) bytes += cell->second.text;
            // Comparing addresses finds the last column even if several hold equal rows.
            bytes += &column == &columns.back() ? '\n' : '\t';
        }
    }
    // Covers the byte order mark, tabs and line ends too. The length stays the same, and a second
    // XOR with the same key restores the bytes.
    for (char& byte : bytes) byte = static_cast<char>(byte ^ BuildSettings::textKey);
    return bytes;
}

std::string scrambledResourceNames(const Rows& names) {
    // Records of fixed width, filled up with zeros: if the width were 32, entry 3 would begin at
    // byte 96.
    std::string bytes(TextFiles::resourceNameCount * TextFiles::resourceNameBytes, '\0');
    for (const auto& [entry, name] : names) {
        // Equal length is too long as well: at least one zero must remain to end the name, and the
        // copy must not reach into the next record.
        if (std::ssize(name.text) >= TextFiles::resourceNameBytes) throw Error(name.place, "this name is too long");
        std::ranges::copy(name.text, bytes.begin() + entry * TextFiles::resourceNameBytes);
    }
    // The padding is shifted along with the names, so a reader has to add the shift back before it
    // looks for the closing zero.
    for (char& byte : bytes) byte = static_cast<char>(byte - BuildSettings::nameShift);
    return bytes;
}

std::string furtherTextsFile(const Language& language) {
    std::string name(TextFiles::furtherTexts);
    // The files count from 0: if the shared table had 5 columns, language 5 would get number 0 and
    // language 7 number 2.
    return name.replace(name.find("%d"), 2, std::to_string(language.id - TextFiles::columns));
}

}  // namespace

void planTexts(Plan& plan) {
    const Path folder = plan.content() / "texts";
    const auto addTable = [&](std::string_view file, const std::vector<Rows>& columns, int rowCount) {
        // A table can draw on several files, so the job names their folder as its source.
        plan.addFile(std::string(file), {folder}, scrambledTable(columns, rowCount));
    };

    const Rows english = readTexts(folder / "en.tsv", TextFiles::textCount);
    // One slot for each column, filled by id and not in the order of the list. A slot that no
    // language claims gives empty cells.
    std::vector<Rows> columns(TextFiles::columns);
    for (const Language& language : languages) {
        Rows texts = readTranslation(folder / (std::string(language.tag) + ".tsv"), english);
        if (language.id < TextFiles::columns) {
            columns[language.id] = std::move(texts);
        } else {
            addTable(furtherTextsFile(language), {texts}, TextFiles::textCount);
        }
    }
    addTable(TextFiles::texts, columns, TextFiles::textCount);
    addTable(TextFiles::boxes, {readBoxes(folder / "boxes.tsv", english)}, TextFiles::textCount);

    const Rows nameTexts = readTexts(folder / "names.tsv", TextFiles::nameTextCount);
    // These texts aren't translated: each column repeats the same rows.
    addTable(TextFiles::nameTexts, std::vector(TextFiles::columns, nameTexts), TextFiles::nameTextCount);

    const Path names = plan.content() / "resource_names.tsv";
    // The rows are read here, while planning, so a bad line stops the plan before this job is
    // added.
    plan.addFile(std::string(TextFiles::resourceNames), {names},
                 scrambledResourceNames(readRows(names, TextFiles::resourceNameCount)));
}

}  // namespace bake
