/*
 * Collects reports in one mutex-guarded sorted set, so a repeated report adds nothing and a reader
 * gets a copy to use without the lock.
 */
#include "engine/base/missing.h"

#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex guard;
std::set<std::string> record;

}  // namespace

void reportMissing(std::string_view kind, std::string_view name) {
    const std::lock_guard lock(guard);
    record.insert(std::string(kind).append(": ").append(name));
}

std::vector<std::string> missingNames() {
    const std::lock_guard lock(guard);
    return {record.begin(), record.end()};
}

void forgetMissing() {
    const std::lock_guard lock(guard);
    record.clear();
}

}  // namespace engine
