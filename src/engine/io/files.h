#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Folders {
    std::filesystem::path assets;    ///< The baked content; only read.
    std::filesystem::path writable;  ///< Holds the save.
    std::filesystem::path cache;     ///< Holds downloads, apart from the save; made when first written to.
};

/// The assets, found by name, and the cache of downloads. Main thread only.
class Files {
public:
    struct Listed {
        std::string name;  ///< As `find` takes it.
        std::uintmax_t bytes = 0;
    };

    void open(Folders folders);
    const Folders& folders() const { return folders_; }

    /// Adds a folder below the assets in which names are looked up as well.
    void addSearchPath(std::string folder);
    /// Where an asset lies. A name is found with and without a leading "res/". Records nothing.
    std::optional<std::filesystem::path> find(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// Every asset whose name ends in `suffix`, in any folder, in order of name; a name that several search paths
    /// hold is listed once, as `find` has it.
    std::vector<Listed> listEndingIn(std::string_view suffix) const;
    /// The bytes of an asset; one that is absent is recorded as missing.
    std::optional<std::string> read(std::string_view name) const;
    /// Makes `read` answer `bytes` for this name until the run ends.
    void substitute(std::string_view name, std::string bytes);

    /// Whether `name` stays inside the cache: not empty, "." or "..", and without slashes or control bytes.
    static bool isCacheName(std::string_view name);
    bool isCached(std::string_view name) const;
    std::optional<std::string> readCached(std::string_view name) const;
    /// The file appears only when it is fully written.
    bool writeCached(std::string_view name, std::string_view bytes) const;

private:
    Folders folders_;
    std::vector<std::string> searchPaths_{""};
    std::map<std::string, std::string, std::less<>> substitutes_;
};

Files& files();

/// The bytes of any regular file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

}  // namespace engine
