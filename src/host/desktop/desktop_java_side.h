#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/java/java_side.h"
#include "engine/io/browser.h"

/// What the stand-in is told at the start, and how it reaches the desktop.
struct DesktopOptions {
    bool tall = false;
    /// Writes messages and analytics to standard error.
    bool verbose = false;
    /// Puts a question with two answers, and says whether the first was chosen.
    std::function<bool(const std::string& text, const std::string& yes, const std::string& no)> ask = [](auto&&...) {
        return false;
    };
    std::function<void(const std::string& text)> notify = [](auto&&) {};
    std::function<decltype(engine::openInBrowser)> browse = engine::openInBrowser;
};

/// Stands in for the phone's Java side: videos are always at hand and over in a moment, and purchases are free.
class DesktopJavaSide : public JavaSide {
public:
    explicit DesktopJavaSide(DesktopOptions options = {});

    /// Call once a frame, between steps: dialogs are shown and reports are made from here.
    void update(double seconds);

    void pavexSendMessage(int code) override;
    int pavexGetValue(int code) override;
    void sendStatistics(const std::string& name) override;
    void onEvent(const std::string& name, const std::string& value) override;
    void openUrl(const std::string& url) override;
    void setCurrentLevel(int level) override;

private:
    void answer(int code);
    void offerPurchase(int storeItem) const;
    void log(const std::string& line) const;

    DesktopOptions options_;
    std::vector<int> unanswered_;
    double videoLeft_ = 0;
};
