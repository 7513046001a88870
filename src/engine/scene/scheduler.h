#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

/// Durations come as floats: one that is a whole number of steps must not take a step longer for its rounding.
inline constexpr double timeSlack = 1e-5;

/// Something that a node does in each step. Game code reaches it only through `Node`.
struct Task {
    /// In the order in which they run within a step.
    enum class Kind { action, timer, animation };

    Kind kind;
    Node* node;
    /// Does one step's work; sets `stopped` when there is no more.
    std::function<void(Task&)> advance;
    int tag = 0;
    std::string name;
    double interval = 0;
    bool stopped = false;
    bool paused = false;
};

/// Runs the tasks of the nodes on stage, in the order in which they were started.
class Scheduler {
public:
    ~Scheduler();

    /// The task first runs in the next step.
    void add(std::shared_ptr<Task> task) { starting_.push_back(std::move(task)); }
    void step();
    /// Holds, or lets go on, all that `root` and its descendants are doing now.
    void setPaused(const Node& root, bool paused);

private:
    using Tasks = std::vector<std::shared_ptr<Task>>;

    void admitStarted();
    static void dropStopped(Tasks& tasks);

    Tasks starting_;
    std::array<Tasks, 3> running_;
};

Scheduler& scheduler();

}  // namespace engine
