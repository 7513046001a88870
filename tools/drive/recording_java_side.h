/*
 * Takes the place of the Java side during a run: each call from the game is added to one list, in
 * the order made, and `takeCalls` hands the list over and starts a new one. Nothing is passed on,
 * so a link that the game opens only shows up as an entry.
 */
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/java/java_side.h"
#include "core/java/messages.h"

namespace drive {

struct JavaCall {
    std::string method;
    std::vector<std::variant<int, std::string>> arguments;

    /// The method and its arguments with spaces between them: "onEvent game_start 1".
    std::string text() const {
        // Numbers and texts come out alike, without quotes: 201 and "201" both give 201.
        std::string text = method;
        for (const auto& argument : arguments) {
            const int* number = std::get_if<int>(&argument);
            text += ' ' + (number ? std::to_string(*number) : std::get<std::string>(argument));
        }
        return text;
    }
};

/// A Java side that writes down what it is asked, and reports nothing by itself.
class RecordingJavaSide : public JavaSide {
public:
    explicit RecordingJavaSide(bool tall) : tall_(tall) {}

    std::vector<JavaCall> takeCalls() { return std::exchange(calls_, {}); }

    void pavexSendMessage(int code) override { calls_.push_back({"pavexSendMessage", {code}}); }
    int pavexGetValue(int code) override {
        calls_.push_back({"pavexGetValue", {code}});
        // The answer is 1 only for the tall-screen query on a tall run, and 0 otherwise.
        return static_cast<JavaQuery>(code) == JavaQuery::tallScreen && tall_ ? 1 : 0;
    }
    void sendStatistics(const std::string& name) override { calls_.push_back({"sendStatistics", {name}}); }
    void onEvent(const std::string& name, const std::string& value) override {
        calls_.push_back({"onEvent", {name, value}});
    }
    void openUrl(const std::string& url) override { calls_.push_back({"openUrl", {url}}); }
    void setCurrentLevel(int level) override { calls_.push_back({"setCurrentLevel", {level}}); }

private:
    bool tall_;
    std::vector<JavaCall> calls_;
};

}  // namespace drive
