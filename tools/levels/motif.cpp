/*
 * Reads motifs from text files, line by line. A line whose first word is a use starts a new motif,
 * and rows of marks are added to the latest one, where half rows are completed by mirroring. A
 * faulty line throws with its place.
 */
#include "levels/motif.h"

#include <map>
#include <sstream>

#include "bake/frame/source.h"
#include "data/cell_symbols.h"

namespace levels {
namespace {

const std::map<std::string, Motif::Use> uses{{"crown", Motif::Use::crown},
                                             {"body", Motif::Use::body},
                                             {"picture", Motif::Use::picture},
                                             {"tail", Motif::Use::tail}};

Motif readHeading(const std::vector<std::string>& words, const bake::Place& place) {
    if (words.size() < 2) throw bake::Error(place, "a motif needs a name");
    Motif motif{uses.at(words[0]), words[1]};
    for (size_t i = 2; i < words.size(); ++i) {
        // The third word colours area a, the fourth area b, and so on.
        const auto cell = cellFromSymbol(words[i]);
        if (!cell) throw bake::Error(place, words[i] + " is not a colour");
        motif.wishedColours.push_back(cell->code);
    }
    return motif;
}

void readRow(Motif& motif, std::string marks, const bake::Place& place) {
    const bool shifted = marks.front() == ' ';
    if (motif.rows.empty()) motif.startsShifted = shifted;
    // The first row sets the rhythm: after a shifted start, rows 0, 2 and 4 are shifted and 1, 3
    // and 5 are not.
    if (shifted != (motif.startsShifted == (motif.rows.size() % 2 == 0))) {
        throw bake::Error(place, "shifted and unshifted rows must take turns");
    }
    std::erase(marks, ' ');
    if (marks.size() == boardColumns / 2) {
        // A shifted row has a middle cell, so its last mark is not repeated: 6 + 5 = 11 marks,
        // against 6 + 6 = 12.
        marks += std::string(marks.rbegin() + shifted, marks.rend());
    } else {
        // One full row makes the whole motif asymmetric, even if its marks read the same both
        // ways.
        motif.symmetric = false;
    }
    if (static_cast<int>(marks.size()) != boardColumns - shifted ||
        marks.find_first_not_of(".*xXabcdefABCDEF") != std::string::npos) {
        throw bake::Error(place, "not a row or half a row of marks");
    }
    motif.rows.push_back(marks);
}

}  // namespace

Motifs readMotifs(const std::filesystem::path& folder) {
    Motifs motifs;
    for (const bake::Path& file : bake::filesBelow(folder, ".txt")) {
        std::istringstream text(bake::readFile(file));
        bake::Place place{file};
        // The line is counted before each read, blank and comment lines included, to stay in step
        // with the text.
        for (std::string line; ++place.line, std::getline(text, line);) {
            const auto words = bake::split(line);
            if (words.empty() || line.starts_with('#')) continue;
            if (uses.contains(words[0])) {
                motifs.push_back(readHeading(words, place));
            } else if (motifs.empty()) {
                throw bake::Error(place, "a row before the first heading");
            } else {
                readRow(motifs.back(), line, place);
            }
        }
    }
    return motifs;
}

}  // namespace levels
