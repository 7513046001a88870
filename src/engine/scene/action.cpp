/*
 * Builds actions out of closures. Starting an action on a node gives a runner that holds the
 * progress of that one run, and each call feeds it seconds. An empty result means that it wants
 * more time or was stopped; a number is the time that it did not use. Chains hand that number to
 * their next step, so no time is lost at the joins.
 */
#include "engine/scene/action.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

using Leftover = std::optional<double>;
using Actions = std::shared_ptr<const std::vector<Action>>;

Action instant(std::function<void(Node&)> effect) {
    return Action([effect = std::move(effect)](Node&) -> Action::Runner {
        return [effect](const Action::Target& target, double seconds) -> Leftover {
            effect(target.node);
            return seconds;
        };
    });
}

/// Runs `count` actions one after the other, going round `steps`; for ever without a count.
class Chain {
public:
    Chain(Actions steps, std::optional<std::size_t> count) : steps_(std::move(steps)), count_(count) {}

    // With steps of 1/60 s, a delay of 0.01 s leaves about 0.0067 s; a callback after it passes
    // all of that on, and the next delay starts with 0.0067 s already gone.
    Leftover operator()(const Action::Target& target, double seconds) {
        // An empty count equals no number, so the loop has no end. A count of 0 returns at once,
        // before an empty list could be indexed.
        while (done_ != count_) {
            const bool fresh = !current_;
            // Started only when reached, so that it reads the node as the earlier steps left it.
            if (fresh) current_ = (*steps_)[done_ % steps_->size()].start(target.node);
            const Leftover left = current_(target, seconds);
            // A callback in the step may have stopped this action; nothing after it may then
            // begin.
            if (!left || target.stopped) return std::nullopt;
            current_ = nullptr;
            ++done_;
            // An endless loop of something that takes no time goes round once in each step.
            if (!count_ && fresh && *left == seconds) return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

private:
    Actions steps_;
    std::optional<std::size_t> count_;
    std::size_t done_ = 0;
    Action::Runner current_;
};

Action chain(std::vector<Action> steps, std::optional<std::size_t> count) {
    // Runs share the constant list; each `Chain` has its own position in it.
    return Action([steps = std::make_shared<const std::vector<Action>>(std::move(steps)), count](Node&) {
        return Action::Runner(Chain(steps, count));
    });
}

}  // namespace

Action::Action(std::function<Runner(Node&)> start)
    : start_(std::make_shared<const std::function<Runner(Node&)>>(std::move(start))) {}

Tween Tween::eased(Ease curve) const {
    Tween result = *this;
    result.curve_ = std::move(curve);
    return result;
}

Tween::operator Action() const {
    return Action([self = *this](Node& node) -> Action::Runner {
        return [apply = self.begin_(node), curve = self.curve_, duration = std::max<double>(self.seconds_, 0),
                elapsed = 0.0](const Action::Target&, double seconds) mutable -> Leftover {
            elapsed += seconds;
            // The end bypasses the curve, so the node lands exactly on its target. A duration of 0
            // finishes here on the first call and never reaches the division.
            if (elapsed + timeSlack >= duration) {
                apply(1);
                return std::max(elapsed - duration, 0.0);
            }
            const auto share = static_cast<float>(elapsed / duration);
            apply(curve ? curve(share) : share);
            return std::nullopt;
        };
    });
}

Action call(Callback callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action delay(float seconds) {
    return tween(seconds, [](float) {});
}

Action sequence(std::vector<Action> steps) {
    const std::size_t count = steps.size();
    return chain(std::move(steps), count);
}

Action repeat(Action action, int times) {
    // A negative number would otherwise become a huge unsigned count.
    return chain({std::move(action)}, std::max(times, 0));
}

Action repeatForever(Action action) {
    return chain({std::move(action)}, std::nullopt);
}

Action spawn(std::vector<Action> parts) {
    return Action([parts = std::move(parts)](Node& node) -> Action::Runner {
        std::vector<Action::Runner> runners;
        runners.reserve(parts.size());
        // All parts read their starting values before any of them changes the node.
        for (const Action& part : parts) runners.push_back(part.start(node));
        return [runners = std::move(runners)](const Action::Target& target, double seconds) mutable -> Leftover {
            // The part that ends last decides: leftovers of 0.010 and 0.004 s in the same step
            // give 0.004.
            double least = seconds;
            for (Action::Runner& runner : runners) {
                if (target.stopped) return std::nullopt;
                if (const Leftover left = runner(target, seconds)) {
                    least = std::min(least, *left);
                    // Only emptied here, because erasing would upset the loop; the sweep below
                    // removes it.
                    runner = nullptr;
                }
            }
            std::erase(runners, nullptr);
            return runners.empty() ? Leftover(least) : std::nullopt;
        };
    });
}

}  // namespace engine
