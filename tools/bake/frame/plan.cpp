/*
 * Collects the jobs of a kind and writes the files of running jobs. Both ways of writing go
 * through one function, which checks the name, records the path and then writes.
 */
#include "bake/frame/plan.h"

namespace bake {

void Output::write(std::string_view name, std::string_view bytes) {
    put(folders_.assets, assetName(name), bytes);
}

void Output::keep(std::string_view name, std::string_view bytes) {
    put(folders_.work, name, bytes);
}

std::string Output::kept(std::string_view name) const {
    return readFile(folders_.work / name);
}

void Output::put(const Path& folder, std::string_view name, std::string_view bytes) {
    const Path relative = Path(name).lexically_normal();
    // Normalising moves any climb to the front: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" is just "b".
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw std::runtime_error("'" + std::string(name) + "' lies outside the assets");
    }
    files_.push_back(folder / relative);
    writeFile(files_.back(), bytes);
}

void Plan::addFile(const std::string& name, const Place& source, std::string bytes) {
    // Taken before the bytes move into the job. It covers the bytes alone, not the name.
    const Digest inputs = Digest().text(bytes);
    add({name, source, inputs, [name, bytes = std::move(bytes)](Output& output) { output.write(name, bytes); }});
}

std::string assetName(std::string_view name) {
    constexpr std::string_view searchPath = "res/";
    return std::string(name.starts_with(searchPath) ? name.substr(searchPath.size()) : name);
}

}  // namespace bake
