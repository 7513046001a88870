#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime.h"
#include "engine/scene/stage.h"

/// A run of the bare engine with an empty scene on stage, and a log that callbacks write to.
class StageTest : public testing::Test {
protected:
    StageTest() {
        engine::stage().replaceScene(scene);
        runtime.step();
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) runtime.step();
    }
    void touch(engine::TouchEvent event, engine::Vec2 point) {
        runtime.send(engine::TouchInput{event, point});
        runtime.step();
    }
    void tap(engine::Vec2 point) {
        touch(engine::TouchEvent::began, point);
        touch(engine::TouchEvent::ended, point);
    }
    engine::Callback writing(std::string text) {
        return [this, text = std::move(text)] { log += text; };
    }
    std::string takeLog() { return std::exchange(log, {}); }

    engine::Runtime runtime;
    engine::Scene* scene = engine::make<engine::Scene>();
    std::string log;
};
