#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io/http.h"

namespace engine {

/// The network thread, which runs any number of transfers side by side. Private to the HTTP client.
class Transfers {
public:
    Transfers();
    ~Transfers();

    void start(int id, const std::string& url, const HttpLimits& limits);
    std::map<int, HttpReply> takeFinished();
    void waitForAll();

private:
    struct Transfer;
    using Running = std::map<void*, std::unique_ptr<Transfer>>;

    void run(const std::stop_token& stop);
    void admit(Running& running);
    void collect(Running& running);
    void finish(int id, HttpReply reply);

    void* multi_ = nullptr;
    std::mutex mutex_;
    std::condition_variable finishedOne_;
    std::vector<std::unique_ptr<Transfer>> waiting_;
    std::map<int, HttpReply> finished_;
    int underWay_ = 0;
    std::jthread thread_;
};

}  // namespace engine
