#pragma once

#include <functional>
#include <vector>

/// Purchases and offerwall coins that were reported and not yet granted. They are kept in the save, under the store's
/// lock, so none is lost to a second report or to the death of the process. Any thread may call.
class PendingPayments {
public:
    void addItem(int storeItem);
    void setOfferwallCoins(int coins);
    /// Saves what was reported while no save was open.
    void saveEarlyReports();

    // A grant and the removal of its report are one transaction.

    /// Grants the oldest item that `mustWait` does not hold back, if there is one.
    void deliverItem(const std::function<bool(int)>& mustWait, const std::function<void(int)>& grant);
    void deliverOfferwallCoins(const std::function<void(int)>& grant);

private:
    void record(std::function<void()> write);

    std::vector<std::function<void()>> early_;
};
