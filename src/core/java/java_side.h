#pragma once

#include <string>

/// Whoever hosts the game: the app's Java side, or what stands in for it. Calls come on the main thread, and must not
/// wait for another thread that is making a report (java_reports.h).
class JavaSide {
public:
    /// The answer when there is nobody to ask.
    static constexpr int noAnswer = -1;

    virtual ~JavaSide() = default;
    /// `code` is a `JavaMessage`.
    virtual void pavexSendMessage(int code) = 0;
    /// `code` is a `JavaQuery`.
    virtual int pavexGetValue(int code) = 0;
    virtual void sendStatistics(const std::string& name) = 0;
    virtual void onEvent(const std::string& name, const std::string& value) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void setCurrentLevel(int level) = 0;
};

/// Connects the game to `side` for the rest of the run.
void setJavaSide(JavaSide& side);
