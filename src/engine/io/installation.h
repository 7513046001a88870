#pragma once

#include <filesystem>

namespace engine {

/// Where the assets of the running program are: share/plimbo, beside the folder that it lies in.
inline std::filesystem::path installedAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "plimbo";
}

}  // namespace engine
