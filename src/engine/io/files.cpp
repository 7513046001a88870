/*
 * Looks assets up by name along an ordered list of search paths, and keeps downloads in a cache
 * folder of their own. Substitutes held in memory go before the files on disk in `read` and
 * `exists`, but `find` and `listEndingIn` don't see them. Names for the cache are checked before
 * they are joined to its folder. The file system is asked through error codes, so a failure there
 * ends in an empty or false result, not an exception.
 */
#include "engine/io/files.h"

#include <algorithm>
#include <fstream>

#include "engine/base/missing.h"
#include "engine/base/per_run.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view optionalPrefix = "res/";
// No download can take this name, since cache names hold no backslash.
constexpr std::string_view partialDownload = "\\partial";

std::string_view withoutPrefix(std::string_view name) {
    return name.starts_with(optionalPrefix) ? name.substr(optionalPrefix.size()) : name;
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

void Files::open(Folders folders) {
    folders_ = std::move(folders);
}

void Files::addSearchPath(std::string folder) {
    // The order of adding counts: where two folders hold the same name, the earlier one wins.
    if (std::ranges::count(searchPaths_, folder) == 0) searchPaths_.push_back(std::move(folder));
}

std::optional<fs::path> Files::find(std::string_view name) const {
    // The name as given is tried in every folder before the shortened one: for "res/a.png", a
    // "res/a.png" in the last folder beats an "a.png" in the first.
    for (const std::string_view spelling : {name, withoutPrefix(name)}) {
        for (const std::string& folder : searchPaths_) {
            if (fs::path path = folders_.assets / folder / spelling; isFile(path)) return path;
        }
    }
    return std::nullopt;
}

std::vector<Files::Listed> Files::listEndingIn(std::string_view suffix) const {
    std::map<std::string, std::uintmax_t> found;
    // Without an assets folder, the search paths would be walked relative to the working
    // directory.
    if (folders_.assets.empty()) return {};
    for (const std::string& folder : searchPaths_) {
        const fs::path root = folders_.assets / folder;
        std::error_code error;
        for (auto entry = fs::recursive_directory_iterator(root, error); !error && entry != fs::end(entry);
             entry.increment(error)) {
            std::string name = entry->path().lexically_relative(root).generic_string();
            std::error_code ignored;
            if (name.ends_with(suffix) && entry->is_regular_file(ignored)) {
                // Does nothing for a name that an earlier folder gave, so the size is that of the
                // file `find` picks.
                found.try_emplace(std::move(name), entry->file_size(ignored));
            }
        }
    }
    std::vector<Listed> listed;
    for (auto& [name, bytes] : found) listed.push_back({name, bytes});
    return listed;
}

bool Files::exists(std::string_view name) const {
    return substitutes_.contains(withoutPrefix(name)) || find(name);
}

std::optional<std::string> Files::read(std::string_view name) const {
    if (const auto found = substitutes_.find(withoutPrefix(name)); found != substitutes_.end()) return found->second;
    const auto path = find(name);
    auto bytes = path ? readFile(*path) : std::nullopt;
    if (!bytes) reportMissing("file", name);
    return bytes;
}

void Files::substitute(std::string_view name, std::string bytes) {
    // Stored without the prefix, as `read` and `exists` look it up, so both spellings reach it.
    substitutes_[std::string(withoutPrefix(name))] = std::move(bytes);
}

bool Files::isCacheName(std::string_view name) {
    const auto forbidden = [](unsigned char byte) { return byte < ' ' || byte == 0x7f || byte == '/' || byte == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

bool Files::isCached(std::string_view name) const {
    return isCacheName(name) && isFile(folders_.cache / name);
}

std::optional<std::string> Files::readCached(std::string_view name) const {
    return isCacheName(name) ? readFile(folders_.cache / name) : std::nullopt;
}

bool Files::writeCached(std::string_view name, std::string_view bytes) const {
    if (!isCacheName(name) || folders_.cache.empty()) return false;
    std::error_code error;
    fs::create_directories(folders_.cache, error);

    // All downloads share this one partial file, so two writes must not overlap.
    const fs::path partial = folders_.cache / partialDownload;
    std::ofstream out(partial, std::ios::binary);
    out << bytes;
    // Closing flushes what is still buffered, so a full disk shows in `out` before the rename puts
    // the file in place of an older one.
    out.close();
    if (out) fs::rename(partial, folders_.cache / name, error);
    const bool written = out && !error;
    if (!written) fs::remove(partial, error);
    return written;
}

Files& files() {
    static PerRun<Files> instance;
    return *instance;
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Also fails when the file has shrunk since its size was taken. An empty file gives an empty
    // string, not nothing.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace engine
