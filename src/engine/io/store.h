#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SaveFile;

/// The persistent key-value store. Keys may hold any byte; a write survives the death of the process; any thread may
/// call. While no save is open, values live in memory only.
class Store {
public:
    using Value = std::variant<int, bool, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// Tells the player, in one line, that the save was damaged or cannot be written. Called on the writing thread.
    using Reporter = std::function<void(const std::string& problem)>;

    Store();
    ~Store();

    /// Loads the save, or starts one, and keeps it until the run ends. A damaged one is moved aside and reported.
    /// Throws std::runtime_error, with a line for the player, when another copy of the game has the save or it cannot
    /// be opened for writing. Without a reporter, problems go to standard error.
    void open(const std::filesystem::path& file, Reporter report = {});
    void close();
    bool isOpen() const;

    std::optional<Value> find(std::string_view key) const;
    /// Ints and bools read as each other.
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void set(std::string_view key, Value value);
    void setInt(std::string_view key, int value) { set(key, value); }
    void setBool(std::string_view key, bool value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

    /// Runs `writes` so that all of them reach the save or none does; other threads wait meanwhile. May be nested.
    void transaction(const std::function<void()>& writes);

private:
    void flush();

    mutable std::recursive_mutex mutex_;
    Values values_;
    Values unsaved_;  // Kept after a failed write, so that the next one catches up.
    std::unique_ptr<SaveFile> file_;
    Reporter report_;
    int openTransactions_ = 0;
    bool failing_ = false;
};

Store& store();

}  // namespace engine
