/*
 * Spreads numbered calls over a set of threads that draw the next index from one shared counter,
 * so a slow item holds up only its own thread. Faults are kept by index and rethrown on the
 * calling thread after the join.
 */
#include "bake/frame/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> faults(count);
    std::atomic<size_t> next = 0;
    const auto worker = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // An exception that left the thread's function would end the program. Each index
                // has its own slot, so no lock is needed.
                faults[index] = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0, hence the floor of 1. A count of 0 starts no thread.
    std::vector<std::thread> threads(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::thread& thread : threads) thread = std::thread(worker);
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& fault : faults) {
        if (fault) std::rethrow_exception(fault);
    }
}

}  // namespace bake
