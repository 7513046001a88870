#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// The body of a reply, or nothing when the transfer failed: no answer, a status outside 2xx, or a limit passed.
using HttpReply = std::optional<std::string>;

struct HttpLimits {
    std::chrono::milliseconds connectTime = std::chrono::seconds(10);
    std::chrono::milliseconds totalTime = std::chrono::seconds(30);
    std::size_t bodyBytes = 4 << 20;
    int redirects = 5;
};

class Transfers;

/// GET over http and https. Transfers run on a thread of their own; everything here is for the main thread.
class HttpClient {
public:
    using Handler = std::function<void(const HttpReply&)>;
    /// Answers a request in place of the network.
    using Transport = std::function<HttpReply(const std::string& url)>;

    HttpClient();
    /// Drops the requests under way.
    ~HttpClient();

    /// `onReply` is called once, from a later `deliverReplies`.
    void get(const std::string& url, Handler onReply);
    /// Hands the finished replies to their handlers, in the order of asking. Called every step.
    void deliverReplies();
    /// Waits until no request is under way, so that the next `deliverReplies` hands over all of them.
    void finishRequests();

    /// An empty transport is the network.
    void setTransport(Transport transport) { transport_ = std::move(transport); }
    void setLimits(const HttpLimits& limits) { limits_ = limits; }

private:
    Transport transport_;
    HttpLimits limits_;
    int nextId_ = 0;
    std::map<int, Handler> handlers_;
    std::map<int, HttpReply> answered_;
    std::unique_ptr<Transfers> network_;  // Started by the first request that needs it.
};

HttpClient& http();

}  // namespace engine
