#include "bake/frame/ledger.h"

#include <charconv>

namespace bake {

// A line per job: its name, the digest of its inputs and its files, separated by tabs.

Ledger loadLedger(const Path& file) {
    Ledger ledger;
    if (!exists(file)) return ledger;
    for (const Line& line : readLines(file)) {
        const std::vector<std::string> cells = split(line.text, "\t");
        if (cells.size() < 2) return {};
        Receipt& receipt = ledger[cells[0]];
        std::from_chars(cells[1].data(), cells[1].data() + cells[1].size(), receipt.inputs);
        receipt.files.assign(cells.begin() + 2, cells.end());
    }
    return ledger;
}

void saveLedger(const Ledger& ledger, const Path& file) {
    std::string text;
    for (const auto& [job, receipt] : ledger) {
        text += job + "\t" + std::to_string(receipt.inputs);
        for (const Path& written : receipt.files) text += "\t" + written.string();
        text += "\n";
    }
    writeFile(file, text);
}

}  // namespace bake
