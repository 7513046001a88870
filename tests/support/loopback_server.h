#pragma once

#include <memory>
#include <string>
#include <vector>

struct ServedReply {
    std::string body;
    int status = 200;
    std::string location;
    int delayMilliseconds = 0;
};

/// A real HTTP server on a free loopback port. Paths without a reply get a 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port".
    std::string address() const;
    /// Sets the reply for a path, whatever the query; for the path "*", that for all without one of their own.
    void serve(const std::string& path, ServedReply reply);
    /// The paths, with their queries, asked for since the last call.
    std::vector<std::string> takeRequests();

private:
    struct State;
    std::unique_ptr<State> state_;
};
