/*
 * The command line of the baker. It works out the folders, checks that the content is there, and
 * then either draws chosen pictures into a PNG or bakes everything. Exceptions that reach main are
 * printed, and the exit code tells a build whether all went well.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/art/contact_sheet.h"
#include "bake/frame/oven.h"
#include "bake/kinds.h"

namespace {

int bakeAssets(const bake::Folders& folders) {
    const bake::Report report = bake::bakeAll(folders, bake::allKinds());
    for (const std::string& error : report.errors) std::cerr << error << "\n";
    // A bake with nothing to do prints no summary, which keeps repeated builds quiet.
    if (report.baked > 0 || report.removed > 0) {
        std::cout << report.baked << " baked, " << report.upToDate << " up to date, " << report.removed << " removed\n";
    }
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    // The link leads to the running program: from /tree/bin/bake, two steps up give /tree. So the
    // default output folders don't depend on the current folder, whereas "content" does.
    const bake::Path buildTree = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    bake::Folders folders{.content = "content", .assets = buildTree / "share/plimbo", .work = buildTree / "baking"};

    CLI::App app("Turns the sources of the content into the assets that the game loads.");
    app.add_option("--content", folders.content, "The sources")->capture_default_str();
    app.add_option("--assets", folders.assets, "Where the assets go")->capture_default_str();
    app.add_option("--work", folders.work, "Where intermediate files go")->capture_default_str();
    std::pair<std::string, std::string> look;
    app.add_option("--look", look, "Bake nothing: draw the pictures whose feature/file.svg/name matches into a PNG")
        ->type_name("REGEX FILE");
    // The macro returns from main on --help or a wrong option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    // Comes after parsing, since --content may have changed the folder.
    folders.code = folders.content / "../tools/bake";

    if (!is_directory(folders.content)) throw bake::Error({folders.content}, "no such folder");
    if (!look.second.empty()) {
        bake::writeFile(look.second, bake::contactSheet(folders.content, look.first));
        return EXIT_SUCCESS;
    }
    // weakly_canonical accepts folders that don't exist yet, as before a first bake. Links and
    // ".." are resolved where they can be, so one folder gets one spelling however it was typed.
    folders.assets = weakly_canonical(absolute(folders.assets));
    folders.work = weakly_canonical(absolute(folders.work));
    return bakeAssets(folders);
} catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return EXIT_FAILURE;
}
