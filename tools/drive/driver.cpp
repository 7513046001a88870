/*
 * Runs the game in this process and steps it by hand. The constructor sets up the engine's shared
 * clock, random numbers, stage and audio for this run. After that a touch, key or text event goes
 * to the runtime and is followed by one step, while the queries read the stage as the last step
 * left it. A path first has its "#" names replaced and is then matched against the visible nodes.
 */
#include "drive/driver.h"

#include <algorithm>
#include <charconv>

#include "core/screen.h"
#include "core/text/tables.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/io/http.h"
#include "engine/io/installation.h"
#include "engine/scene/stage.h"
#include "engine/ui/label.h"
#include "host/game/game.h"

namespace drive {
namespace {

// Rounds to the nearest step, so that a time a hair short of a whole number of steps doesn't lose
// one.
long stepsIn(double seconds) {
    return std::lround(seconds / engine::stepSeconds);
}

/// The name that "#45" stands for; any other name as it is.
std::string resolved(std::string_view name) {
    if (!name.starts_with('#')) return std::string(name);
    int entry = 0;
    // The whole of the rest must be a number: "#45" passes, while "#45b" stops short of the end
    // and "#" has no digits, so both throw.
    const auto [end, error] = std::from_chars(name.begin() + 1, name.end(), entry);
    const bool isNumber = error == std::errc{} && end == name.end();
    if (!isNumber || !hasResourceName(ResourceId{entry})) throw Error("no resource name " + std::string(name));
    return FinalizationEncStringMexicoId(ResourceId{entry});
}

// Each part between slashes is looked up by itself: "menu/#45" keeps "menu" and replaces only the
// second part.
std::string withNames(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return resolved(path);
    return resolved(path.substr(0, slash)) + "/" + withNames(path.substr(slash + 1));
}

template <class T>
std::vector<T*> visibleAt(std::string_view path) {
    std::vector<T*> found;
    for (engine::Node* node : visibleNodesAt(withNames(path))) {
        if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

template <class T>
T& onlyOne(const std::vector<T*>& matches, const std::string& kind, std::string_view path) {
    if (matches.empty()) throw Error("no visible " + kind + " has the path " + withNames(path));
    if (matches.size() == 1) return *matches.front();
    std::string message = "several visible " + kind + "s have that path:";
    for (const T* match : matches) message += " " + match->path();
    throw Error(message);
}

void count(const engine::Node& node, Stats& stats) {
    ++stats.nodes;
    stats.actions += node.actionCount();
    for (const engine::Node* child : node.children()) count(*child, stats);
}

}  // namespace

// `java_` reads `options_`, which is declared, and so built, before it. The clock and the random
// numbers are set before any step, so that equal options start equal runs.
Driver::Driver(Options options) : options_(std::move(options)), java_(options_.tall) {
    if (options_.data.empty()) options_.data = temporaryData_.emplace().path();
    std::filesystem::create_directories(options_.data);
    openGameData(engine::installedAssets(), options_.data);
    engine::wallClock().simulate(options_.now);
    engine::random().salt(options_.seed);
    // For whatever is shown without a launch.
    setJavaSide(java_);
    engine::stage().setDesignSize(designFrame(options_.tall));
    setDraw_9(options_.tall ? 1 : 0);
    engine::audio().onStart([this](const std::string& file) { sounds_.push_back(file); });
}

void Driver::launch() {
    if (std::exchange(launched_, true)) throw Error("the game is launched already");
    startGame(java_, options_.server);
    step();
}

void Driver::show(engine::Node* node) {
    auto* scene = engine::make<engine::Scene>();
    scene->addChild(node);
    engine::stage().replaceScene(scene);
    step();
}

void Driver::wait(double seconds) {
    for (long left = stepsIn(seconds); left > 0; --left) step();
}

// `done` is tested before the time left, so it gets a last look after the final step: with three
// steps to spend it is asked up to four times, and with none, once.
bool Driver::waitUntil(const std::function<bool()>& done, double mostSeconds) {
    for (long left = stepsIn(mostSeconds); !done(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

// Finishing requests first means that one started in an earlier step is over by this one. After
// the game has asked to quit, steps do nothing.
void Driver::step() {
    if (ended()) return;
    engine::http().finishRequests();
    runtime_.step();
}

void Driver::send(const engine::Input& input) {
    runtime_.send(input);
    step();
}

void Driver::tap(engine::Vec2 point) {
    press(point);
    release(point);
}

// The check comes before the press, so a refused tap sends nothing. The point is fixed then: the
// release goes there even if the press moves the widget.
void Driver::tap(std::string_view path) {
    tap(tappable(path).worldBox().centre());
}

engine::Widget& Driver::tappable(std::string_view path) const {
    std::vector<engine::Widget*> widgets = visibleAt<engine::Widget>(path);
    // A button often shares its name with a picture or a caption inside it.
    if (std::ranges::any_of(widgets, &engine::Widget::touchable)) {
        // If nothing touchable matches, the list stays whole and the reachability check below
        // decides.
        std::erase_if(widgets, [](const engine::Widget* widget) { return !widget->touchable(); });
    }
    engine::Widget& widget = onlyOne(widgets, "widget", path);
    if (runtime_.inBackground() || !isReachable(widget)) throw Error("a touch would not reach " + widget.path());
    return widget;
}

bool Driver::sees(std::string_view path) const {
    return !visibleAt<engine::Node>(path).empty();
}

// An unknown "#" name or an ambiguous path also gives false here, while `sees` throws on the
// unknown name.
bool Driver::canTap(std::string_view path) const {
    try {
        tappable(path);
        return true;
    } catch (const Error&) {
        return false;
    }
}

std::string Driver::textAt(std::string_view path) const {
    return onlyOne(visibleAt<engine::TextWidget>(path), "label", path).text();
}

std::string Driver::scene() const {
    if (!launched_) throw Error("the game is not launched");
    return runningSceneName();
}

std::vector<std::string> Driver::takeSent() {
    std::vector<std::string> texts;
    std::ranges::transform(takeCalls(), std::back_inserter(texts), &JavaCall::text);
    return texts;
}

bool Driver::ended() const {
    return engine::stage().quitRequested();
}

engine::FrameStats Driver::draw(float pixelsPerUnit, engine::Smoothing smoothing) {
    if (!offscreen_) offscreen_.emplace();
    offscreen_->setSmoothing(smoothing);
    engine::Stage& stage = engine::stage();
    return offscreen_->draw(
        stage.designSize(), [&](engine::Canvas& canvas) { stage.draw(canvas); }, pixelsPerUnit);
}

engine::Image Driver::picture(float pixelsPerUnit) {
    // Has to come first: `offscreen_` is empty until the first drawing.
    draw(pixelsPerUnit, engine::Smoothing::always);
    return offscreen_->picture();
}

void Driver::shot(const std::filesystem::path& file, float pixelsPerUnit) {
    if (!engine::savePng(picture(pixelsPerUnit), file)) throw Error("cannot write " + file.string());
}

Stats Driver::stats() {
    Stats stats{.frame = draw(1, engine::Smoothing::onGraphicsCards)};
    if (const engine::Node* scene = engine::stage().scene()) count(*scene, stats);
    return stats;
}

}  // namespace drive
