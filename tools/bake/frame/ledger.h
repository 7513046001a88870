#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bake/frame/source.h"

namespace bake {

/// What a job was last run on, and the files it wrote.
struct Receipt {
    uint64_t inputs = 0;
    std::vector<Path> files;
};

/// The receipts of a bake, by job.
using Ledger = std::map<std::string, Receipt>;

/// Empty if the file is absent or damaged, so that everything is baked afresh.
Ledger loadLedger(const Path& file);
void saveLedger(const Ledger& ledger, const Path& file);

}  // namespace bake
