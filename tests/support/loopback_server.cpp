/*
 * Answers GET requests from a table of replies while the test goes on in its own thread. The
 * server listens in a second thread; the table and the list of requests are shared between them,
 * so both are used only under the mutex. The constructor returns once the server runs.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>
#include <utility>

struct LoopbackServer::State {
    ServedReply replyTo(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        // For "/a?x=1" the whole target is recorded, but the reply is looked up under "/a".
        requests.push_back(request.target);
        return replies.at(replies.contains(request.path) ? request.path : "*");
    }

    std::mutex mutex;
    // The "*" entry is there from the start, so the lookup with `at` always finds a reply.
    std::map<std::string, ServedReply> replies{{"*", {.status = 404}}};
    std::vector<std::string> requests;
    httplib::Server server;
    // Needs `server` to be declared above it, since members are initialised in that order.
    int port = server.bind_to_any_port("127.0.0.1");
    std::jthread thread;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // An idle connection would hold up the end of the test.
    state_->server.set_keep_alive_max_count(1);
    state_->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // A copy, so the mutex is free again during the delay and the test can still call `serve`.
        const ServedReply reply = state_->replyTo(request);
        std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMilliseconds));
        response.status = reply.status;
        response.body = reply.body;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    });
    state_->thread = std::jthread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Makes `listen_after_bind` return; without it the join would wait forever.
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::address() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

void LoopbackServer::serve(const std::string& path, ServedReply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

std::vector<std::string> LoopbackServer::takeRequests() {
    const std::scoped_lock lock(state_->mutex);
    return std::exchange(state_->requests, {});
}
