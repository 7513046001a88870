#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drive/driver.h"

/// A fresh run for each test, with an empty save and the baked assets. Nothing is launched yet, so a test can first
/// fill `engine::store()`. The test fails if anything was asked for and not found.
class GameTest : public testing::Test {
protected:
    explicit GameTest(drive::Options options = {});
    ~GameTest() override;

    /// Ends the run and begins another on the same save, with `options` as they are now, at the same time of day.
    void restart();
    /// Expects exactly these to have been recorded as missing so far, and forgets them.
    void expectMissing(const std::vector<std::string>& names);
    /// Draws the frame, and keeps it as pictures/NAME.png in the build folder for a person to look at.
    engine::Image savePicture(const std::string& name);

    drive::TemporaryFolder dataFolder;
    drive::Options options;
    std::unique_ptr<drive::Driver> game;
};
