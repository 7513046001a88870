#pragma once

#include <cstdio>

#include "engine/io/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The database behind the store, held by one process at a time. Private to the store.
class SaveFile {
public:
    /// Fills `values` from the file; reports and throws as `Store::open` describes.
    SaveFile(std::filesystem::path file, Store::Values& values, const Store::Reporter& report);

    /// Writes all of `changes` or none. Returns the problem, if any.
    std::optional<std::string> write(const Store::Values& changes);

private:
    struct Closer {
        void operator()(std::FILE* file) const;
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void lock();
    // These return SQLite's result codes.
    int load(Store::Values& values);
    int check();
    int execute(const char* sql);
    int prepare(const char* sql, Statement& statement);
    int writeOne(const std::string& key, const Store::Value& value);

    std::filesystem::path moveAside();
    std::string cannotWrite(std::string_view reason) const;

    std::filesystem::path path_;
    std::unique_ptr<std::FILE, Closer> lock_;
    std::unique_ptr<sqlite3, Closer> database_;
    Statement replace_;
};

}  // namespace engine
