#pragma once

#include "bake/anim/anim.h"
#include "bake/bakery.h"
#include "engine/base/missing.h"
#include "engine/io/files.h"
#include "engine/runtime.h"
#include "engine/scene/stage.h"

/// Bakes layout and rig sources written by the test, and runs them on an empty stage. Every picture whose name is one
/// letter exists, and is 100 x 50.
class AnimTest : public Bakery {
protected:
    AnimTest() {
        engine::forgetMissing();
        engine::files().open({.assets = folders.assets});
        engine::stage().replaceScene(scene);
        runtime.step();
    }
    ~AnimTest() override { EXPECT_THAT(takeMissing(), testing::IsEmpty()); }

    /// The errors.
    std::vector<std::string> bakeSources() {
        const auto sizes = [](const std::string& name) {
            return name.size() == 1 ? std::optional(engine::Size{100, 50}) : std::nullopt;
        };
        return bakeWith([&](bake::Plan& plan) { bake::planAnimWith(plan, sizes); }).errors;
    }

    void bakeSource(const std::string& file, const std::string& text) {
        put(file, text);
        EXPECT_THAT(bakeSources(), testing::IsEmpty());
        // Nothing is drawn, so the header of a PNG of 200 x 100 pixels will do.
        constexpr char header[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\xc8\0\0\0\x64\x08\x06\0\0\0";
        for (const char* name : {"a", "b", "c"}) bake::writeFile(folders.assets / name, {header, sizeof header});
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) runtime.step();
    }

    static std::vector<std::string> takeMissing() {
        std::vector<std::string> names = engine::missingNames();
        engine::forgetMissing();
        return names;
    }

    engine::Runtime runtime;
    engine::Scene* scene = engine::make<engine::Scene>();
};
