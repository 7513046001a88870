/*
 * Runs HTTP transfers on one thread that drives a curl multi handle. start() queues a transfer and
 * wakes the thread, whose loop admits the queue, lets curl work, collects what is done and sleeps;
 * replies wait in a map until takeFinished(). The mutex guards the queue, the replies and the
 * count, while the running transfers belong to the thread alone and need no lock.
 */
#include "engine/io/transfers.h"

#include <curl/curl.h>

#include <utility>

namespace engine {
namespace {

constexpr const char* protocols = "http,https";
constexpr int idleWaitMilliseconds = 60'000;

}  // namespace

// Curl holds a pointer to this object as the target of receive(), so it lives behind a unique_ptr
// and must not move.
struct Transfers::Transfer {
    Transfer(int id, const std::string& url, const HttpLimits& limits) : id(id), maxBytes(limits.bodyBytes) {
        CURL* const handle = easy.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols);
        // Redirects have a list of their own, so a server cannot send the transfer on to another
        // scheme.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, static_cast<long>(limits.redirects));
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTime.count()));
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTime.count()));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Ends the transfer with an error, so an oversized body gives no reply: with a limit of
        // 10, 3 bytes after 8 are refused.
        if (transfer.body.size() + count > transfer.maxBytes) return CURL_WRITEFUNC_ERROR;
        transfer.body.append(bytes, count);
        return count;
    }

    HttpReply takeReply(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK || status / 100 != 2) return std::nullopt;
        return std::move(body);
    }

    int id;
    std::size_t maxBytes;
    std::string body;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

Transfers::Transfers() {
    static std::once_flag initialised;
    std::call_once(initialised, curl_global_init, CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

Transfers::~Transfers() {
    // The wakeup cuts the poll short, and the join must precede the cleanup because the thread
    // uses the handle. Unfinished transfers get no reply.
    thread_.request_stop();
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
}

void Transfers::start(int id, const std::string& url, const HttpLimits& limits) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::make_unique<Transfer>(id, url, limits));
    ++underWay_;
    curl_multi_wakeup(multi_);
}

std::map<int, HttpReply> Transfers::takeFinished() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(finished_, {});
}

void Transfers::waitForAll() {
    std::unique_lock lock(mutex_);
    finishedOne_.wait(lock, [this] { return underWay_ == 0; });
}

void Transfers::run(const std::stop_token& stop) {
    Running running;
    while (!stop.stop_requested()) {
        admit(running);
        int active = 0;
        curl_multi_perform(multi_, &active);
        collect(running);
        // A wakeup sent before the poll begins makes it return at once, so a transfer queued just
        // after admit() is not left waiting.
        curl_multi_poll(multi_, nullptr, 0, idleWaitMilliseconds, nullptr);
    }
    for (const auto& [handle, transfer] : running) curl_multi_remove_handle(multi_, handle);
}

void Transfers::admit(Running& running) {
    std::unique_lock lock(mutex_);
    auto admitted = std::exchange(waiting_, {});
    // finish() below takes the same mutex, which is not recursive, so it must be free by then.
    lock.unlock();
    for (auto& transfer : admitted) {
        CURL* const handle = transfer->easy.get();
        if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
            running[handle] = std::move(transfer);
        } else {
            // A refused transfer has to be counted off too, or waitForAll() would not return.
            finish(transfer->id, std::nullopt);
        }
    }
}

void Transfers::collect(Running& running) {
    int left = 0;
    while (const CURLMsg* done = curl_multi_info_read(multi_, &left)) {
        const auto transfer = std::move(running.extract(done->easy_handle).mapped());
        // `done` is read before the handle is removed, since removal invalidates it.
        finish(transfer->id, transfer->takeReply(done->data.result));
        curl_multi_remove_handle(multi_, transfer->easy.get());
    }
}

void Transfers::finish(int id, HttpReply reply) {
    const std::scoped_lock lock(mutex_);
    finished_[id] = std::move(reply);
    --underWay_;
    finishedOne_.notify_all();
}

}  // namespace engine
