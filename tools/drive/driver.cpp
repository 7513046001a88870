#include "drive/driver.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/installation.h"
#include "engine/io/store.h"
#include "engine/scene/stage.h"
#include "engine/ui/label.h"

namespace drive {
namespace {

long stepsIn(double seconds) {
    return std::lround(seconds / engine::stepSeconds);
}

std::string withNames(std::string_view path) {
    return std::string(path);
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

Driver::Driver(Options options) : options_(std::move(options)) {
    if (options_.data.empty()) options_.data = temporaryData_.emplace().path();
    std::filesystem::create_directories(options_.data);
    engine::files().open({engine::installedAssets(), options_.data, options_.data / "downloads"});
    engine::store().open(options_.data / "save.db");
    engine::wallClock().simulate(options_.now);
    engine::random().salt(options_.seed);
    engine::stage().setDesignSize({720, options_.tall ? 1440 : 1280});
    engine::audio().onStart([this](const std::string& file) { sounds_.push_back(file); });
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

bool Driver::waitUntil(const std::function<bool()>& done, double mostSeconds) {
    for (long left = stepsIn(mostSeconds); !done(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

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

void Driver::tap(std::string_view path) {
    tap(tappable(path).worldBox().centre());
}

engine::Widget& Driver::tappable(std::string_view path) const {
    std::vector<engine::Widget*> widgets = visibleAt<engine::Widget>(path);
    // A button often shares its name with a picture or a caption inside it.
    if (std::ranges::any_of(widgets, &engine::Widget::touchable)) {
        std::erase_if(widgets, [](const engine::Widget* widget) { return !widget->touchable(); });
    }
    engine::Widget& widget = onlyOne(widgets, "widget", path);
    if (runtime_.inBackground() || !isReachable(widget)) throw Error("a touch would not reach " + widget.path());
    return widget;
}

bool Driver::sees(std::string_view path) const {
    return !visibleAt<engine::Node>(path).empty();
}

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

bool Driver::ended() const {
    return engine::stage().quitRequested();
}

engine::FrameStats Driver::draw(float pixelsPerUnit) {
    if (!offscreen_) offscreen_.emplace();
    engine::Stage& stage = engine::stage();
    return offscreen_->draw(
        stage.designSize(), [&](engine::Canvas& canvas) { stage.draw(canvas); }, pixelsPerUnit);
}

engine::Image Driver::picture(float pixelsPerUnit) {
    draw(pixelsPerUnit);
    return offscreen_->picture();
}

void Driver::shot(const std::filesystem::path& file, float pixelsPerUnit) {
    if (!engine::savePng(picture(pixelsPerUnit), file)) throw Error("cannot write " + file.string());
}

Stats Driver::stats() {
    Stats stats{.frame = draw(1)};
    if (const engine::Node* scene = engine::stage().scene()) count(*scene, stats);
    return stats;
}

}  // namespace drive
