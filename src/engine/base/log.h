#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Where debug lines go. Until a host gives a sink they go nowhere; an empty sink stops them again.
void setLogSink(std::function<void(std::string_view line)> sink);

/// Writes one debug line, on the main thread.
void log(std::string_view line);

}  // namespace engine
