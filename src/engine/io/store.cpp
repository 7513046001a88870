/*
 * Serves reads from a map in memory and writes changes through to the save file. A change enters
 * both the full map and the map of unsaved ones, and flush() sends the latter as one batch once no
 * transaction is open. One recursive mutex guards the state, so public methods may call each
 * other, and reporters run while it is held.
 */
#include "engine/io/store.h"

#include <iostream>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/io/save_file.h"

namespace engine {

Store::Store() = default;
Store::~Store() = default;

void Store::open(const std::filesystem::path& file, Reporter report) {
    const std::scoped_lock lock(mutex_);
    // Writes what is pending under the old reporter, then drops the values, including those set
    // while no save was open.
    close();
    report_ = report ? std::move(report) : [](const std::string& problem) { std::cerr << problem << '\n'; };
    file_ = std::make_unique<SaveFile>(file, values_, report_);
    // The callback keeps `this`, which suits the one instance that is never destroyed.
    if (this == &store()) atEndOfRun([this] { close(); });
}

void Store::close() {
    const std::scoped_lock lock(mutex_);
    flush();
    file_.reset();
    values_.clear();
    unsaved_.clear();
    failing_ = false;
}

bool Store::isOpen() const {
    const std::scoped_lock lock(mutex_);
    return file_ != nullptr;
}

std::optional<Store::Value> Store::find(std::string_view key) const {
    const std::scoped_lock lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

int Store::getInt(std::string_view key, int fallback) const {
    const std::scoped_lock lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const auto* number = std::get_if<int>(&found->second)) return *number;
    if (const auto* flag = std::get_if<bool>(&found->second)) return *flag;
    return fallback;
}

bool Store::getBool(std::string_view key, bool fallback) const {
    return getInt(key, fallback) != 0;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const auto value = find(key);
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : std::string(fallback);
}

void Store::set(std::string_view key, Value value) {
    const std::scoped_lock lock(mutex_);
    // Equality includes the type: a stored 1 and a new true differ, so the value is replaced.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), value);
    unsaved_.insert_or_assign(std::string(key), std::move(value));
    flush();
}

void Store::transaction(const std::function<void()>& writes) {
    const std::scoped_lock lock(mutex_);
    {
        ++openTransactions_;
        // Lowers the count even when `writes` throws, and before the flush below, which does
        // nothing while the count is above zero.
        const std::unique_ptr<int, void (*)(int*)> leave(&openTransactions_, [](int* open) { --*open; });
        writes();
    }
    flush();
}

void Store::flush() {
    if (!file_ || openTransactions_ > 0 || unsaved_.empty()) return;
    const auto problem = file_->write(unsaved_);
    if (!problem) unsaved_.clear();
    // Reports the first failure in a row: fail, fail, success, fail gives two reports.
    const bool wasFailing = std::exchange(failing_, problem.has_value());
    if (problem && !wasFailing) report_(*problem);
}

Store& store() {
    static auto* const instance = new Store;  // Never destroyed: another thread may write while the process ends.
    return *instance;
}

}  // namespace engine
