/*
 * Keeps bought items and one offerwall amount in the save until they are granted. Reports pass
 * through record, which writes at once if the store is open and otherwise parks the write in
 * early_. Transactions nest here, since record calls saveEarlyReports inside its own.
 */
#include "core/java/pending_payments.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "core/key_value.h"
#include "engine/io/store.h"

namespace {

constexpr int nothing = -1;
constexpr IntKey oldestItem{"fair_dataset", nothing};
// Items 12, 7 and 30 are stored as 12 under the oldest item's key and "7 30 " under this one.
constexpr std::string_view laterItemsKey = "later_items_bought";  // Oldest first, with spaces between.
constexpr IntKey offerwallCoins{"reas_open", nothing};

std::vector<int> loadItems() {
    std::vector<int> items;
    if (oldestItem.get() != nothing) items.push_back(oldestItem.get());
    if (const std::string later = engine::store().getString(laterItemsKey); !later.empty()) {
        std::istringstream words(later);
        for (int item = 0; words >> item;) items.push_back(item);
    }
    return items;
}

void saveItems(const std::vector<int>& items) {
    oldestItem.set(items.empty() ? nothing : items.front());
    std::string later;
    for (std::size_t at = 1; at < items.size(); ++at) later += fillIn("%d ", items[at]);
    engine::store().setString(laterItemsKey, later);
}

}  // namespace

void PendingPayments::addItem(int storeItem) {
    // -1 marks the empty slot, so it cannot be queued as an item.
    if (storeItem == nothing) return;
    record([storeItem] {
        std::vector<int> items = loadItems();
        items.push_back(storeItem);
        saveItems(items);
    });
}

void PendingPayments::setOfferwallCoins(int coins) {
    record([coins] { offerwallCoins.set(coins); });
}

void PendingPayments::saveEarlyReports() {
    saveTogether([this] {
        // The list is emptied before the writes run, so a later call does not repeat them.
        for (const auto& write : std::exchange(early_, {})) write();
    });
}

void PendingPayments::deliverItem(const std::function<bool(int)>& mustWait, const std::function<void(int)>& grant) {
    saveTogether([&] {
        std::vector<int> items = loadItems();
        // Held items keep their place: with 12 and 7 queued and 12 held back, 7 is granted and 12
        // stays first.
        const auto due = std::ranges::find_if_not(items, mustWait);
        if (due == items.end()) return;
        // Copied first, because erasing invalidates the iterator.
        const int item = *due;
        items.erase(due);
        saveItems(items);
        grant(item);
    });
}

void PendingPayments::deliverOfferwallCoins(const std::function<void(int)>& grant) {
    saveTogether([&] {
        const int coins = offerwallCoins.get();
        if (coins == nothing) return;
        offerwallCoins.set(nothing);
        grant(coins);
    });
}

void PendingPayments::record(std::function<void()> write) {
    saveTogether([&] {
        if (engine::store().isOpen()) {
            saveEarlyReports();  // They came first.
            write();
        } else {
            early_.push_back(std::move(write));
        }
    });
}
