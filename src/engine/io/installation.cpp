/*
 * Finds the shipped assets from the running program's own path, and checks or makes the folders
 * before opening the file layer and then the store on them.
 */
#include "engine/io/installation.h"

#include "engine/io/files.h"

namespace engine {

namespace fs = std::filesystem;

fs::path installedAssets() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "plimbo";
}

void openInstallation(const fs::path& assets, const fs::path& data, Store::Reporter reportSaveProblem) {
    std::error_code error;
    // A missing folder sets `error`, so absent and empty folders both end here.
    if (fs::is_empty(assets, error) || error) throw std::runtime_error("the assets are missing from " + assets.string());
    fs::create_directories(data, error);
    if (error) throw std::runtime_error("cannot make the folder " + data.string() + ": " + error.message());

    files().open({.assets = assets, .writable = data, .cache = data / "downloads"});
    store().open(data / "save.db", std::move(reportSaveProblem));
}

}  // namespace engine
