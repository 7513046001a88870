#pragma once

#include <cstdio>
#include <string>

/// A shell command that runs beside the test, with its output and its errors in one stream.
class Process {
public:
    explicit Process(const std::string& command);
    /// Asks it to end, if it still runs, and waits until it has.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Waits for the next line; empty at the end.
    std::string readLine();

    struct Result {
        int status;  ///< -1 if a signal ended it.
        std::string output;
    };
    /// Waits until it ends by itself.
    Result finish();
    /// Sends it SIGTERM first.
    Result terminate();

private:
    std::FILE* output_;
    int id_;
};

/// The path of one of the programs built beside the tests.
std::string builtProgram(const std::string& name);
