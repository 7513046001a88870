/*
 * Runs each step's tasks kind by kind. New tasks wait in `starting_`, and stopped ones stay listed
 * until the others have run, so a callback can start or stop tasks without disturbing the loops
 * that called it.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/per_run.h"
#include "engine/scene/node.h"

namespace engine {

Scheduler::~Scheduler() {
    // Brings in the waiting tasks too, so that they are also marked stopped and release their
    // callbacks.
    admitStarted();
    for (Tasks& tasks : running_) {
        for (const auto& task : tasks) task->stopped = true;
        dropStopped(tasks);
    }
}

void Scheduler::step() {
    admitStarted();
    for (const Tasks& tasks : running_) {
        for (const auto& task : tasks) {
            // Checked just before each call, since an earlier task in the same step may have
            // stopped or paused this one.
            if (!task->stopped && !task->paused && task->node->onStage()) task->advance(*task);
        }
    }
    for (Tasks& tasks : running_) dropStopped(tasks);
}

void Scheduler::setPaused(const Node& root, bool paused) {
    const auto mark = [&](const Tasks& tasks) {
        for (const auto& task : tasks) {
            const Node* node = task->stopped ? nullptr : task->node;
            while (node && node != &root) node = node->parent();
            if (node) task->paused = paused;
        }
    };
    mark(starting_);
    for (const Tasks& tasks : running_) mark(tasks);
}

void Scheduler::admitStarted() {
    for (auto& task : starting_) {
        Tasks& tasks = running_[static_cast<std::size_t>(task->kind)];
        tasks.push_back(std::move(task));
    }
    starting_.clear();
}

void Scheduler::dropStopped(Tasks& tasks) {
    std::erase_if(tasks, [](const auto& task) {
        if (task->stopped) task->advance = nullptr;  // Its callbacks may hold the node that holds the task.
        return task->stopped;
    });
}

Scheduler& scheduler() {
    static PerRun<Scheduler> instance;
    return *instance;
}

}  // namespace engine
