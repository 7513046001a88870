/*
 * Keeps the store's values in an SQLite table, one row for a key. Construction takes a lock file,
 * checks the database, sets it up and reads the rows; a damaged database is renamed and a new one
 * started in its place. Writes go through one prepared statement inside a transaction. Helpers
 * pass SQLite's result codes up, and the constructor and write() turn them into an exception or a
 * message. Members are released in reverse order, so the lock goes last.
 */
#include "engine/io/save_file.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A commit to the log survives the process without waiting for the disk.
constexpr const char* setUp =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS entries (key BLOB PRIMARY KEY, kind INTEGER, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

// These numbers are stored in the file, so a changed order would misread existing saves.
enum Kind { intKind, boolKind, stringKind };  // The order of Store::Value.

std::string bytesOf(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    // SQLite gives a null pointer for an empty blob.
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

Store::Value valueOf(sqlite3_stmt* row) {
    switch (sqlite3_column_int(row, 1)) {
        case boolKind: return sqlite3_column_int(row, 2) != 0;
        case stringKind: return bytesOf(row, 2);
        default: return sqlite3_column_int(row, 2);
    }
}

// A plain error from our own fixed statements means that the file holds some other table.
bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

}  // namespace

void SaveFile::Closer::operator()(std::FILE* file) const {
    std::fclose(file);
}
void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}
void SaveFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SaveFile::SaveFile(fs::path file, Store::Values& values, const Store::Reporter& report) : path_(std::move(file)) {
    lock();
    int result = load(values);
    if (meansDamage(result)) {
        // The failed load may already have read some rows.
        values.clear();
        report("The save was damaged, so the game starts afresh. The old file is kept as " + moveAside().string());
        result = load(values);
    }
    if (result != SQLITE_OK) throw std::runtime_error(cannotWrite(sqlite3_errstr(result)));
}

std::optional<std::string> SaveFile::write(const Store::Values& changes) {
    int result = execute("BEGIN");
    for (const auto& [key, value] : changes) {
        if (result == SQLITE_OK) result = writeOne(key, value);
    }
    if (result == SQLITE_OK) result = execute("COMMIT");
    if (result == SQLITE_OK) return std::nullopt;
    // Ends a transaction that a failed write left open, or the next BEGIN would fail. `result`
    // still holds the first error.
    execute("ROLLBACK");
    return cannotWrite(sqlite3_errstr(result));
}

// The lock sits in a file of its own, so it stays held while moveAside() renames the save.
void SaveFile::lock() {
    std::error_code ignored;
    fs::create_directories(path_.parent_path(), ignored);
    // The `e` closes the descriptor in programs that this one starts, which could otherwise keep
    // the lock held.
    lock_.reset(std::fopen((path_.string() + ".lock").c_str(), "we"));
    if (!lock_) throw std::runtime_error(cannotWrite(std::strerror(errno)));
    if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error("Another copy of the game is already using the save " + path_.string());
    }
}

int SaveFile::load(Store::Values& values) {
    sqlite3* opened = nullptr;
    int result = sqlite3_open(path_.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails, and that has to be closed too.
    database_.reset(opened);
    Statement rows;
    // Comes first, so that damage found here stops the load before setUp changes the file.
    if (result == SQLITE_OK) result = check();
    if (result == SQLITE_OK) result = execute(setUp);
    if (result == SQLITE_OK) result = prepare("REPLACE INTO entries VALUES (?, ?, ?)", replace_);
    if (result == SQLITE_OK) result = prepare("SELECT key, kind, value FROM entries", rows);
    if (result != SQLITE_OK) return result;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values[bytesOf(rows.get(), 0)] = valueOf(rows.get());
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SaveFile::check() {
    Statement verdict;
    if (const int result = prepare("PRAGMA quick_check", verdict); result != SQLITE_OK) return result;
    if (const int result = sqlite3_step(verdict.get()); result != SQLITE_ROW) return result;
    return bytesOf(verdict.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int SaveFile::execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

int SaveFile::prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return result;
}

int SaveFile::writeOne(const std::string& key, const Store::Value& value) {
    sqlite3_stmt* const row = replace_.get();
    // SQLITE_STATIC makes no copy: key and value must stay unchanged until the step below is done.
    sqlite3_bind_blob64(row, 1, key.data(), key.size(), SQLITE_STATIC);
    sqlite3_bind_int(row, 2, static_cast<int>(value.index()));
    switch (value.index()) {
        case intKind: sqlite3_bind_int(row, 3, std::get<int>(value)); break;
        case boolKind: sqlite3_bind_int(row, 3, std::get<bool>(value)); break;
        default:
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_blob64(row, 3, text.data(), text.size(), SQLITE_STATIC);
    }
    sqlite3_step(row);
    // Reset returns the error of the step before it, and readies the statement for the next row.
    return sqlite3_reset(row);
}

fs::path SaveFile::moveAside() {
    // Closing would otherwise fold the log into the damaged file and delete it.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The statement goes first, since sqlite3_close_v2 keeps the database open while one remains.
    replace_.reset();
    database_.reset();

    const auto numbered = [this](int number) { return path_.string() + ".damaged-" + std::to_string(number); };
    // Takes the first free number, so earlier damaged files stay: with damaged-1 present, this one
    // becomes damaged-2.
    int number = 1;
    while (fs::exists(numbered(number))) ++number;
    // The log moves under the matching name, where SQLite looks for it; left behind, it would lie
    // beside the new database.
    for (const std::string part : {"", "-wal", "-shm"}) {
        if (fs::exists(path_.string() + part)) fs::rename(path_.string() + part, numbered(number) + part);
    }
    return numbered(number);
}

std::string SaveFile::cannotWrite(std::string_view reason) const {
    return "Progress cannot be saved to " + path_.string() + ": " + std::string(reason);
}

}  // namespace engine
