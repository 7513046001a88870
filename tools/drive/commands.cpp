/*
 * Reads commands as lines of text, carries them out on the driver and answers each with one line
 * of JSON. A table pairs usage strings with handlers; the usage gives both the name and the number
 * of words allowed, so lookup, error text and the printed summary share one source. A handler gets
 * a call holding the driver, the arguments and a reply that starts as ok, to which it can add
 * keys. Failures are thrown, and become a reply with ok false and the message.
 */
#include "drive/commands.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/transition_scene.h"
#include "core/java/java_reports.h"
#include "data/level_table.h"
#include "drive/arguments.h"
#include "drive/board_host.h"
#include "drive/previews.h"
#include "engine/base/missing.h"
#include "engine/io/files.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

constexpr double longestWait = 1e6;
constexpr double longestClockMove = 1e10;
constexpr double leastDensity = 0.1;
constexpr double mostDensity = 4;

/// A command being carried out.
struct Call {
    Driver& driver;
    Arguments arguments;
    Json reply{{"ok", true}};
};

struct Command {
    /// The name and the arguments; those in brackets may be left out.
    std::string_view usage;
    void (*run)(Call&);

    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
    // Expects single spaces between the words of a usage. "java NAME [INT]" has two spaces and one
    // bracket, so it takes one or two arguments: 1 + 1 reaches 2, while 0 + 1 does not.
    bool takes(std::size_t count) const {
        const auto most = static_cast<std::size_t>(std::ranges::count(usage, ' '));
        return count <= most && count + std::ranges::count(usage, '[') >= most;
    }
};

// Left, bottom, width and height, rounded to two decimals: 12.3456 becomes 12.35.
Json toJson(const engine::Rect& box) {
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    return {rounded(box.left()), rounded(box.bottom()), rounded(box.size.width), rounded(box.size.height)};
}

void get(Call& call) {
    const auto value = engine::store().find(call.arguments.word(0));
    // A key that is not in the store answers null, still with ok true, so a caller can tell it
    // from false or 0.
    call.reply["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void java(Call& call) {
    static const std::map<std::string, void (*)()> bare{{"sendVideoWatched", JavaReports::sendVideoWatched},
                                                        {"notifyShowOurBigAd", JavaReports::notifyShowOurBigAd}};
    static const std::map<std::string, void (*)(int)> withInt{
        {"sendVideoStatus", JavaReports::sendVideoStatus},
        {"notifyItemBought", JavaReports::notifyItemBought},
        {"sendOfferwallStatus", JavaReports::sendOfferwallStatus},
        {"notifyOfferwallCoinsGot", JavaReports::notifyOfferwallCoinsGot},
        {"sendCommand", JavaReports::sendCommand}};

    const std::string& name = call.arguments.word(0);
    const bool hasInt = call.arguments.count() > 1;
    // The form must fit as well as the name: sendVideoWatched with an int, or sendVideoStatus
    // without one, falls through to the error.
    if (!hasInt && bare.contains(name)) return bare.at(name)();
    if (hasInt && withInt.contains(name)) return withInt.at(name)(call.arguments.integer(1));
    throw Error("there is no report " + name + (hasInt ? " with an int" : " without an int"));
}

void sent(Call& call) {
    // Set first, so that an answer without calls holds an empty list and not a missing key.
    call.reply["calls"] = Json::array();
    for (const auto& [method, arguments] : call.driver.takeCalls()) {
        // The braces make a list of one, not a string, so the arguments can be appended: a method
        // called with 3 and true becomes a list of three.
        Json words{method};
        for (const auto& argument : arguments) std::visit([&](const auto& held) { words.push_back(held); }, argument);
        call.reply["calls"].push_back(words);
    }
}

void view(Call& call) {
    const View shown = call.driver.view();
    call.reply["texts"] = Json::array();
    call.reply["buttons"] = Json::array();
    for (const ShownText& each : shown.texts) {
        call.reply["texts"].push_back({{"path", each.path}, {"text", each.text}, {"box", toJson(each.box)}});
    }
    for (const auto& [path, box, enabled, reachable] : shown.buttons) {
        call.reply["buttons"].push_back(
            {{"path", path}, {"box", toJson(box)}, {"enabled", enabled}, {"reachable", reachable}});
    }
}

void shot(Call& call) {
    const double density = call.arguments.count() > 1 ? call.arguments.number(1, leastDensity, mostDensity) : 1;
    call.driver.shot(call.arguments.word(0), static_cast<float>(density));
}

void stats(Call& call) {
    const auto [nodes, actions, frame] = call.driver.stats();
    call.reply.update(
        {{"nodes", nodes}, {"actions", actions}, {"drawCalls", frame.drawCalls}, {"textureBytes", frame.textureBytes}});
}

void layout(Call& call) {
    const auto frame = call.arguments.count() > 1 ? std::optional(call.arguments.integer(1)) : std::nullopt;
    call.driver.show(layoutPreview(call.arguments.word(0), frame));
}

void rig(Call& call) {
    call.driver.show(rigPreview(call.arguments.word(0), call.arguments.count() > 1 ? call.arguments.word(1) : ""));
}

void level(Call& call) {
    const int index = call.arguments.integer(0);
    if (index < 0 || index >= levelCount) throw Error("there is no such level index");
    const std::string& file = call.arguments.word(1);
    const auto text = engine::readFile(file);
    if (!text) throw Error("cannot read " + file);
    try {
        // The file is parsed before replaceLevel is called, so one that fails to parse leaves the
        // level as it was.
        replaceLevel(index, parseLevelFile(*text));
    } catch (const LevelFileError& error) {
        throw Error(file + ":" + std::to_string(error.line()) + ": " + error.what());
    }
}

void board(Call& call) {
    const ParameterLayerRiver* board = boardOnStage();
    if (!board) throw Error("no level is being played");
    const Field field = board->field();
    Json cells = Json::array();
    for (const Cell cell : field.occupied()) {
        const engine::Vec2 place = board->bubbleAt(cell)->worldPosition();
        cells.push_back({{"row", cell.row},
                         {"col", cell.column},
                         {"kind", field.at(cell).kind},
                         {"sub", field.at(cell).sub},
                         {"x", place.x},
                         {"y", place.y}});
    }
    call.reply.update({{"level", board->getLevel()},
                       {"shots", board->getRemainingBubbleCount()},
                       {"rescued", board->getNormalBubbleSubPandaCount()},
                       {"target", board->pandasToRescue()},
                       {"parity", field.geometry().oddRowsShifted ? 1 : 0},
                       {"ready", board->readyKind()},
                       {"next", board->nextKind()},
                       {"won", board->isWon()},
                       {"accepting", board->isAccepting()},
                       {"cells", cells}});
}

void bareBoard(Call& call) {
    // An index out of range is moved to the nearest level, so -5 plays index 0, where the level
    // command would refuse it.
    call.driver.show(engine::make<BoardHost>(std::clamp(call.arguments.integer(0), 0, levelCount - 1)));
}

// A name may appear more than once if the word counts differ, as tap does with a point or a path.
// The first entry that fits is taken, so an overlap in counts would hide the later one.
const Command commands[] = {
    {"set KEY VALUE", [](Call& c) { engine::store().set(c.arguments.word(0), c.arguments.storeValue(1)); }},
    {"get KEY", get},
    {"level INDEX FILE", level},
    {"launch", [](Call& c) { c.driver.launch(); }},
    {"wait SECONDS", [](Call& c) { c.driver.wait(c.arguments.number(0, 0, longestWait)); }},
    {"clock SECONDS", [](Call& c) { c.driver.moveClock(c.arguments.number(0, -longestClockMove, longestClockMove)); }},
    {"background", [](Call& c) { c.driver.background(); }},
    {"foreground", [](Call& c) { c.driver.foreground(); }},
    {"press X Y", [](Call& c) { c.driver.press(c.arguments.point()); }},
    {"move X Y", [](Call& c) { c.driver.move(c.arguments.point()); }},
    {"release X Y", [](Call& c) { c.driver.release(c.arguments.point()); }},
    {"tap X Y", [](Call& c) { c.driver.tap(c.arguments.point()); }},
    {"tap PATH", [](Call& c) { c.driver.tap(c.arguments.word(0)); }},
    {"back", [](Call& c) { c.driver.back(); }},
    {"type WORD", [](Call& c) { c.driver.type(c.arguments.word(0)); }},
    {"java NAME [INT]", java},
    {"sent", sent},
    {"scene", [](Call& c) { c.reply["scene"] = c.driver.scene(); }},
    {"sounds", [](Call& c) { c.reply["names"] = c.driver.takeSounds(); }},
    {"view", view},
    {"board", board},
    {"shot FILE [SCALE]", shot},
    {"stats", stats},
    {"missing", [](Call& c) { c.reply["names"] = engine::missingNames(); }},
    {"enter-level", [](Call&) { fadeToScene(TargetScenes::level); }},
    {"bare-board INDEX", bareBoard},
    {"layout FILE [FRAME]", layout},
    {"rig FILE [ANIMATION]", rig},
    {"particles FILE", [](Call& c) { c.driver.show(particlesPreview(c.arguments.word(0))); }},
};

const Command& commandFor(const std::string& name, std::size_t argumentCount) {
    std::string usages;
    for (const Command& command : commands) {
        if (command.name() != name) continue;
        if (command.takes(argumentCount)) return command;
        // Collects the usages of this name, so tap with no words answers "usage: tap X Y or tap
        // PATH". If none were collected, the name itself is unknown.
        usages.append(usages.empty() ? "usage: " : " or ").append(command.usage);
    }
    throw Error(usages.empty() ? "unknown command: " + name : usages);
}

Json carryOut(Driver& driver, const std::string& line) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    // The name has been read already, so the iterator starts at the first argument. Words are
    // split at white space without quoting: a file path with a space in it counts as two.
    Call call{driver, Arguments({std::istream_iterator<std::string>(words), {}})};
    try {
        // The count is checked before the handler runs, so handlers read their required words
        // directly and test only for those in brackets.
        commandFor(name, call.arguments.count()).run(call);
        return call.reply;
    } catch (const std::runtime_error& error) {
        // A fresh object, so whatever the handler had already put in its reply is dropped.
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace

std::string answer(Driver& driver, const std::string& line) {
    // Without indentation a reply stays on one line, since line breaks inside strings are escaped.
    // Bytes that are not valid UTF-8 are replaced, where the default setting would throw.
    return carryOut(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void serve(Driver& driver, std::istream& in, std::ostream& out) {
    // The end is tested before reading, so no further line is taken once the driver has ended.
    for (std::string line; !driver.ended() && std::getline(in, line);) {
        const std::size_t start = line.find_first_not_of(" \t\r");
        // Blank lines and those starting with a semicolon get no answer, so there can be fewer
        // replies than lines. endl flushes, so that a program waiting on a pipe gets its reply at
        // once.
        if (start != std::string::npos && line[start] != ';') out << answer(driver, line) << std::endl;
    }
}

std::string commandSummary() {
    std::string summary;
    for (const Command& command : commands) summary.append("  ").append(command.usage).append("\n");
    return summary;
}

}  // namespace drive
