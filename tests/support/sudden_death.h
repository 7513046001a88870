#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

/// Ends this process as the system would, with no chance to tidy up.
inline void dieNow() {
    std::raise(SIGKILL);
}

/// Runs `work` in a copy of this process, where it must end in `dieNow`. No save may be open at the time.
template <class Work>
void runUntilKilled(Work work) {
    const pid_t copy = fork();
    if (copy == 0) {
        work();
        _exit(1);
    }
    int status = 0;
    waitpid(copy, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}
