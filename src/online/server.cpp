/*
 * Holds the origin from which request addresses are built, and can replace the transport so that
 * the game runs without a server. `chooseServer` has to run before `serverAddress`, which only
 * joins the stored origin and a path.
 */
#include "online/server.h"

#include "build_settings.h"
#include "core/format.h"
#include "engine/base/per_run.h"
#include "engine/base/wall_clock.h"
#include "engine/io/http.h"

namespace {

engine::PerRun<std::string> origin;

engine::HttpReply answerLocally(const std::string& url) {
    // Every address but the clock's gets an empty body, which is still an answer and not a
    // failure.
    return url.find(clockPath) == std::string::npos ? "" : localClockReply();
}

}  // namespace

void chooseServer(std::string_view setting) {
    if (setting == "local") engine::http().setTransport(answerLocally);
    if (setting == "none") engine::http().setTransport([](const std::string&) { return std::nullopt; });
    while (setting.ends_with('/')) setting.remove_suffix(1);
    const bool hasScheme = setting.find("://") != std::string_view::npos;
    *origin = (hasScheme ? "" : "http://") + std::string(setting);
}

std::string defaultServer() {
    return BuildSettings::server;
}

std::string serverAddress(std::string_view pathAndQuery) {
    return *origin + std::string(pathAndQuery);
}

int serverPackage() {
    return BuildSettings::package;
}

std::string localClockReply() {
    const engine::DateTime now = engine::wallClock().local();
    // Zero-padded in the field order and with the separators that `parseServerTime` splits on.
    return fillIn("%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour, now.minute, now.second);
}
