/*
 * Starts a command through a pipe and reads it byte by byte until the stream ends, which is also
 * how it waits for the command.
 */
#include "support/process.h"

#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <utility>

// The shell prints its own id and then becomes the command by `exec`, so that first line is the id
// to signal. `output_` must be declared before `id_`, which is read from it.
Process::Process(const std::string& command)
    : output_(popen(("exec 2>&1; echo $$; exec env " + command).c_str(), "re")), id_(std::stoi(readLine())) {}

Process::~Process() {
    if (output_) terminate();
}

std::string Process::readLine() {
    std::string line;
    for (int byte = std::fgetc(output_); byte != EOF && byte != '\n'; byte = std::fgetc(output_)) {
        line += static_cast<char>(byte);
    }
    return line;
}

Process::Result Process::finish() {
    std::string output;
    for (int byte = std::fgetc(output_); byte != EOF; byte = std::fgetc(output_)) output += static_cast<char>(byte);
    // Left null, so the destructor does not end the process a second time.
    const int status = pclose(std::exchange(output_, nullptr));
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

Process::Result Process::terminate() {
    kill(id_, SIGTERM);
    return finish();
}

std::string builtProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}
