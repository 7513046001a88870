/*
 * Passes debug lines to one replaceable callback, kept in a function-local static that is built on
 * first use.
 */
#include "engine/base/log.h"

#include <utility>

namespace engine {

namespace {

std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> lines;
    return lines;
}

}  // namespace

void setLogSink(std::function<void(std::string_view line)> lines) {
    sink() = std::move(lines);
}

void log(std::string_view line) {
    if (sink()) sink()(line);
}

}  // namespace engine
