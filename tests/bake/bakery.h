#pragma once

#include <gmock/gmock.h>
#include <stdlib.h>

#include "bake/frame/oven.h"

/// A fixture with a content folder of its own, to fill and bake.
class Bakery : public testing::Test {
protected:
    ~Bakery() override { remove_all(root_); }

    void put(const std::string& source, const std::string& text) { bake::writeFile(folders.content / source, text); }
    bool has(const std::string& name) const { return exists(folders.assets / name); }
    std::string asset(const std::string& name) const { return bake::readFile(folders.assets / name); }

    bake::Report bakeWith(const std::function<void(bake::Plan&)>& plan) {
        return bake::bakeAll(folders, {{"kind", plan}});
    }

    /// Matches the errors of a bake that failed once, at `place` ("file:line"), with `words` in its message.
    static auto failsAt(const std::string& place, const std::string& words) {
        return testing::ElementsAre(testing::AllOf(testing::HasSubstr(place + ": error:"), testing::HasSubstr(words)));
    }

private:
    static bake::Path makeRoot() {
        std::string pattern = std::filesystem::temp_directory_path() / "plimbo-bake-XXXXXX";
        return mkdtemp(pattern.data());
    }

    const bake::Path root_ = makeRoot();

protected:
    const bake::Folders folders{root_ / "content", root_ / "assets", root_ / "work", root_ / "code"};
};
