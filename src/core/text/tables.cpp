/*
 * Loads the language files and the resource names into one set of tables on first use and answers
 * lookups from it. Files are unscrambled while they are read, so lookups work on plain text. A
 * row, column or language that does not exist gives an empty string, which makes absent and empty
 * texts look the same to callers; captions and node names that come out empty are reported as
 * missing.
 */
#include "core/text/tables.h"

#include <map>
#include <utility>
#include <vector>

#include "build_settings.h"
#include "core/player/user_data.h"
#include "data/text_files.h"
#include "engine/base/missing.h"
#include "engine/base/per_run.h"
#include "engine/io/files.h"

namespace {

/// The cells of one scrambled language file. A cell that no separator ends is dropped.
class Table {
public:
    // With areText a tab is an ordinary character, so each row has a single cell, in column 0.
    enum class Tabs { separate, areText };

    explicit Table(std::string_view file, Tabs tabs = Tabs::separate) {
        const std::string bytes = engine::files().read(file).value_or("");
        std::string cell;
        // Starts behind the byte order mark. A file that is absent or no longer than the mark
        // leaves one empty row.
        for (std::size_t at = TextFiles::byteOrderMark.size(); at < bytes.size(); ++at) {
            const char byte = static_cast<char>(bytes[at] ^ BuildSettings::textKey);
            if (byte == '\n' || (byte == '\t' && tabs == Tabs::separate)) {
                // The exchange moves the finished cell out and leaves an empty one to fill.
                // Unscrambled text "a", tab, "b", newline, "c" gives a row with a and b, then an
                // empty row; c has no separator after it and is lost.
                rows_.back().push_back(std::exchange(cell, {}));
                if (byte == '\n') rows_.emplace_back();
            } else {
                // A real newline ends a row, so a line break inside a caption is written as
                // another character and turned back here.
                cell += byte == TextFiles::lineBreak ? '\n' : byte;
            }
        }
    }

    std::string cell(int row, int column) const {
        const bool present = row >= 0 && row < std::ssize(rows_) && column >= 0 && column < std::ssize(rows_[row]);
        return present ? rows_[row][column] : std::string();
    }

private:
    // Begins with one empty row, because the constructor calls back() before it has added any.
    std::vector<std::vector<std::string>> rows_{1};
};

std::map<int, Table> readFurtherLanguages() {
    std::map<int, Table> tables;
    for (const Language& language : languages) {
        // Ids below TextFiles::columns are columns of the main table. The others have a file each,
        // numbered from 0, so the id equal to columns reads block 0.
        const int block = language.id - TextFiles::columns;
        if (block >= 0) tables.try_emplace(language.id, fillIn(TextFiles::furtherTexts, block), Table::Tabs::areText);
    }
    return tables;
}

std::string restoreResourceNames() {
    std::string bytes = engine::files().read(TextFiles::resourceNames).value_or("");
    for (char& byte : bytes) byte = static_cast<char>(byte + BuildSettings::nameShift);
    // Gives the string its full size even if the file is absent or short, so that resourceName can
    // cut out any valid entry. It comes after the shift so that the padding stays zero bytes,
    // which read as empty names.
    bytes.resize(TextFiles::resourceNameCount * TextFiles::resourceNameBytes);
    return bytes;
}

struct Tables {
    Table LonelyLangStrings{TextFiles::texts};                   // Text id by language id.
    std::map<int, Table> stPartialNew = readFurtherLanguages();  // The languages without a column, by id.
    Table MemberNameLang{TextFiles::nameTexts};                  // Name id by name column.
    Table aptEnclosing{TextFiles::boxes};                        // Width and height by text id.
    std::string Transparent_strings = restoreResourceNames();    // The resource-name table.
};

engine::PerRun<Tables> tables;

std::string lookUp(int text, int language) {
    if (language < TextFiles::columns) return tables->LonelyLangStrings.cell(text, language);
    const auto further = tables->stPartialNew.find(language);
    return further == tables->stPartialNew.end() ? std::string() : further->second.cell(text, 0);
}

/// The name texts have the first eleven languages of the picker, in its order.
int nameColumn(int language) {
    // The column is a position in the list, not the language id. A language beyond these eleven
    // falls back to column 0.
    constexpr int nameColumns = 11;
    for (int column = 0; column < nameColumns; ++column) {
        if (languages[column].id == language) return column;
    }
    return 0;
}

std::string_view resourceName(int entry) {
    if (entry < 0 || entry >= TextFiles::resourceNameCount) return {};
    const std::string_view slot = std::string_view(tables->Transparent_strings)
                                      .substr(entry * TextFiles::resourceNameBytes, TextFiles::resourceNameBytes);
    // A name ends at its first zero byte, or fills the whole slot if there is none. The view
    // points into the tables and does not own its characters.
    return slot.substr(0, slot.find('\0'));
}

}  // namespace

void InitMenuString() {
    *tables;
}

bool hasResourceName(ResourceId id) {
    return !resourceName(static_cast<int>(id)).empty();
}

std::string FinalizationEncStringMexicoId(ResourceId id) {
    const int entry = static_cast<int>(id);
    if (hasResourceName(id)) return std::string(resourceName(entry));
    // A name that nothing has; an empty one would match every unnamed node.
    std::string placeholder = fillIn("#%d", entry);
    engine::reportMissing("node", placeholder);
    return placeholder;
}

std::string localizedText(TextId id) {
    std::string text = lookUp(static_cast<int>(id), UserData::getInvokeLang());
    if (text.empty()) engine::reportMissing("text", std::to_string(static_cast<int>(id)));
    return text;
}

// Unlike a caption, an absent name text is not reported.
std::string localizedText(NameId id) {
    return tables->MemberNameLang.cell(static_cast<int>(id), nameColumn(UserData::getInvokeLang()));
}

engine::Size textBox(TextId id) {
    const auto side = [id](int column) {
        return leadingNumber(tables->aptEnclosing.cell(static_cast<int>(id), column));
    };
    return {side(0), side(1)};
}
