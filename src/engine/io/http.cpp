/*
 * Keeps each handler under a rising number until `deliverReplies` pairs it with its reply, whether
 * that came from the network or from a set transport.
 */
#include "engine/io/http.h"

#include <utility>

#include "engine/base/per_run.h"
#include "engine/io/transfers.h"

namespace engine {

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& url, Handler onReply) {
    const int id = nextId_++;
    handlers_[id] = std::move(onReply);
    if (transport_) {
        // Kept for `deliverReplies`, so that `onReply` doesn't run inside `get`.
        answered_[id] = transport_(url);
        return;
    }
    if (!network_) network_ = std::make_unique<Transfers>();
    network_->start(id, url, limits_);
}

void HttpClient::deliverReplies() {
    if (handlers_.empty()) return;
    if (network_) answered_.merge(network_->takeFinished());
    // Both maps are emptied of an entry before its handler runs, so a handler may call `get`
    // again.
    for (const auto& [id, reply] : std::exchange(answered_, {})) handlers_.extract(id).mapped()(reply);
}

void HttpClient::finishRequests() {
    if (network_) network_->waitForAll();
}

HttpClient& http() {
    static PerRun<HttpClient> instance;
    return *instance;
}

}  // namespace engine
