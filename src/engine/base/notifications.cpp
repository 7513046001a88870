/*
 * Delivers announcements to observers that the map holds weakly: the subscription owns the
 * callback, and expired entries are swept at the next registration.
 */
#include "engine/base/notifications.h"

#include <vector>

#include "engine/base/per_run.h"

namespace engine {

Subscription NotificationCenter::observe(std::string name, std::function<void()> observer) {
    std::erase_if(observers_, [](const auto& entry) { return entry.second.expired(); });
    auto held = std::make_shared<std::function<void()>>(std::move(observer));
    observers_.emplace(std::move(name), held);
    return held;
}

void NotificationCenter::post(std::string_view name) {
    const auto [first, last] = observers_.equal_range(name);
    // The copy keeps this loop valid when an observer registers another and so erases entries.
    for (const auto& entry : std::vector(first, last)) {
        if (const auto observer = entry.second.lock()) (*observer)();
    }
}

NotificationCenter& notifications() {
    static PerRun<NotificationCenter> instance;
    return *instance;
}

}  // namespace engine
