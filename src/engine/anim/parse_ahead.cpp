#include "engine/anim/parse_ahead.h"

#include <algorithm>
#include <iterator>

#include "engine/anim/layout_file.h"
#include "engine/anim/rig_file.h"

namespace engine {
namespace {

template <class File>
bool parse(const std::string& name) {
    if (bakedFiles<File>().contains(name)) return false;
    loadBaked<File>(name);
    return true;
}

}  // namespace

std::deque<ParseAhead::Waiting> ParseAhead::listFiles() {
    std::deque<Waiting> listed;
    for (const Files::Listed& file : files().listEndingIn(".layout")) {
        if (file.name.starts_with("layouts/")) listed.push_back({file.name, file.bytes, parse<LayoutFile>});
    }
    for (const Files::Listed& file : files().listEndingIn(".skel")) {
        listed.push_back({file.name, file.bytes, parse<RigFile>});
    }
    return listed;
}

void ParseAhead::slice() {
    if (!waiting_) waiting_ = listFiles();
    for (std::uintmax_t spent = 0; !waiting_->empty() && spent < bytesPerSlice; waiting_->pop_front()) {
        const Waiting& file = waiting_->front();
        if (file.parse(file.name)) spent += file.bytes;
    }
}

std::vector<std::string> ParseAhead::waiting() const {
    std::vector<std::string> names;
    if (waiting_) std::ranges::transform(*waiting_, std::back_inserter(names), &Waiting::name);
    return names;
}

bool ParseAhead::isRead(const std::string& asset) {
    return bakedFiles<LayoutFile>().contains(asset) || bakedFiles<RigFile>().contains(asset);
}

std::size_t ParseAhead::filesRead() {
    return bakedFiles<LayoutFile>().size() + bakedFiles<RigFile>().size();
}

ParseAhead& parseAhead() {
    static PerRun<ParseAhead> instance;
    return *instance;
}

}  // namespace engine
