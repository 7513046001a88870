#pragma once

#include <string>

#include "engine/base/random.h"
#include "engine/io/http.h"

namespace monkey {

/// Answers in place of the makers' server: well, badly or not at all.
class MoodyServer {
public:
    enum class Mood { sound, garbling, silent, changeable };
    static constexpr int moods = 4;

    MoodyServer(Mood mood, std::uint64_t seed);

    engine::HttpReply answer(const std::string& url);

private:
    std::string soundAnswer(const std::string& url);

    Mood mood_;
    engine::Random random_;
    std::string picture_;
};

}  // namespace monkey
