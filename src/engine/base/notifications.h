#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Keeps an observer registered; dropping or resetting it ends that, also during a notification.
using Subscription = std::shared_ptr<const void>;

/// Named announcements. Main thread only.
class NotificationCenter {
public:
    [[nodiscard]] Subscription observe(std::string name, std::function<void()> observer);
    /// Calls the observers of `name` in the order they came; those that come meanwhile wait for the next time.
    void post(std::string_view name);

private:
    std::multimap<std::string, std::weak_ptr<std::function<void()>>, std::less<>> observers_;
};

/// The centre that everybody shares.
NotificationCenter& notifications();

}  // namespace engine
