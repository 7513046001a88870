/*
 * A node's actions, timers and animation are all `Task` objects, shared between its own `tasks_`
 * and the scheduler. Starting one hands it to both. Stopping one only sets its `stopped` flag,
 * which the predicates below filter out and the scheduler acts on when its step ends.
 */
#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

constexpr std::string_view updateTimer = "(update)";

auto ofKind(Task::Kind kind) {
    return [kind](const std::shared_ptr<Task>& task) { return task->kind == kind && !task->stopped; };
}

auto actionTagged(int tag) {
    return [tag](const std::shared_ptr<Task>& task) { return ofKind(Task::Kind::action)(task) && task->tag == tag; };
}

// Keeps only a view of the name, so the predicate must not outlive the caller's string.
auto timerNamed(std::string_view name) {
    return [name](const std::shared_ptr<Task>& task) { return ofKind(Task::Kind::timer)(task) && task->name == name; };
}

}  // namespace

void Node::start(std::shared_ptr<Task> task) {
    // A task that stopped itself and now starts another survives this erase, because the scheduler
    // keeps its share until the step ends.
    std::erase_if(tasks_, [](const auto& earlier) { return earlier->stopped; });
    tasks_.push_back(task);
    scheduler().add(std::move(task));
}

template <class Predicate>
void Node::stopTasks(Predicate chosen) {
    for (const auto& task : tasks_) {
        if (chosen(task)) task->stopped = true;
    }
}

void Node::run(const Action& action, int tag) {
    auto advance = [action, runner = Action::Runner()](Task& task) mutable {
        // Started in the first step, not in `run()`, so the action begins from the node's state at
        // that moment.
        if (!runner) runner = action.start(*task.node);
        if (runner({*task.node, task.stopped}, stepSeconds)) task.stopped = true;
    };
    start(std::make_shared<Task>(Task{Task::Kind::action, this, std::move(advance), tag}));
}

// Being an action, the wait is counted by `actionCount()` and cancelled by `stopActions(tag)` or
// `stopAllActions()`.
void Node::after(float seconds, Callback callback, int tag) {
    run(sequence(delay(seconds), call(std::move(callback))), tag);
}

void Node::stopActions(int tag) {
    stopTasks(actionTagged(tag));
}

void Node::stopAllActions() {
    stopTasks(ofKind(Task::Kind::action));
}

int Node::actionCount() const {
    return static_cast<int>(std::ranges::count_if(tasks_, ofKind(Task::Kind::action)));
}

bool Node::runs(int tag) const {
    return std::ranges::any_of(tasks_, actionTagged(tag));
}

void Node::schedule(std::string_view name, float interval, std::function<void(float)> tick) {
    // For a name that already runs, only the interval changes: the new `tick` is discarded and the
    // time counted so far stays.
    if (const auto running = std::ranges::find_if(tasks_, timerNamed(name)); running != tasks_.end()) {
        (*running)->interval = interval;
        return;
    }
    auto advance = [tick = std::move(tick), due = 0.0](Task& task) mutable {
        if (task.interval <= 0) return tick(stepSeconds);
        due += stepSeconds;
        // Catches up within one step: with 0.25 s due and an interval of 0.1 s it ticks twice and
        // keeps 0.05 s. The conditions are checked again after each tick, which may stop the task,
        // take the node off stage or set the interval to 0, with which `due` would no longer
        // shrink.
        while (task.interval > 0 && due + timeSlack >= task.interval && !task.stopped && task.node->onStage()) {
            due -= task.interval;
            tick(static_cast<float>(task.interval));
        }
    };
    start(
        std::make_shared<Task>(Task{Task::Kind::timer, this, std::move(advance), noTag, std::string(name), interval}));
}

void Node::unschedule(std::string_view name) {
    stopTasks(timerNamed(name));
}

bool Node::scheduled(std::string_view name) const {
    return std::ranges::any_of(tasks_, timerNamed(name));
}

void Node::scheduleUpdate() {
    schedule(updateTimer, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(updateTimer);
}

void Node::unscheduleAll() {
    stopTasks(ofKind(Task::Kind::timer));
}

void Node::setAnimated(bool animated) {
    if (!animated) return stopTasks(ofKind(Task::Kind::animation));
    if (std::ranges::any_of(tasks_, ofKind(Task::Kind::animation))) return;
    start(std::make_shared<Task>(Task{Task::Kind::animation, this, [this](Task&) { animate(stepSeconds); }}));
}

}  // namespace engine
