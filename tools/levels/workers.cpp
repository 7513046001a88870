/*
 * Shares a list of levels among forked processes. Each process, the parent too, claims the next
 * index from one atomic counter in shared memory, works on it and comes back for another.
 */
#include "levels/workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <new>

namespace levels {
namespace {

bool workThrough(const std::vector<int>& indexes, std::atomic<size_t>& next, const std::function<void(int)>& work) {
    bool sound = true;
    for (size_t turn = next++; turn < indexes.size(); turn = next++) {
        try {
            work(indexes[turn]);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "level %d: %s\n", indexes[turn], error.what());
            sound = false;
        }
        // Children leave by _exit, which flushes nothing.
        std::fflush(stdout);
    }
    return sound;
}

}  // namespace

bool inProcesses(const std::vector<int>& indexes, int processes, const std::function<void(int)>& work) {
    using Counter = std::atomic<size_t>;
    // Memory that stays shared across fork; an ordinary variable would be copied, and each process
    // would do the whole list.
    void* shared = mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return false;
    Counter& next = *new (shared) Counter(0);

    // Text still buffered at the fork would be printed by each child too.
    std::fflush(stdout);
    for (int others = 1; others < processes; ++others) {
        if (fork() == 0) _exit(workThrough(indexes, next, work) ? 0 : 1);
    }
    bool sound = workThrough(indexes, next, work);
    for (int status = 0; wait(&status) > 0;) sound = sound && status == 0;
    munmap(shared, sizeof(Counter));
    return sound;
}

}  // namespace levels
