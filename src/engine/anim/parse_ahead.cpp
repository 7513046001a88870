#include "engine/anim/parse_ahead.h"

#include <algorithm>
#include <future>
#include <iterator>

#include "engine/anim/layout_file.h"
#include "engine/anim/rig_file.h"

namespace engine {

struct ParseAhead::UnderWay {
    std::future<std::optional<Json>> text;
};

namespace {

template <class File>
bool keep(const std::string& name, const Json& json) {
    try {
        bakedFiles<File>()[name] = std::make_shared<const File>(json);
        return true;
    } catch (const Json::exception&) {
        bakedFiles<File>().erase(name);
        return false;
    }
}

bool isReadAs(bool layout, const std::string& name) {
    return layout ? bakedFiles<LayoutFile>().contains(name) : bakedFiles<RigFile>().contains(name);
}

void load(bool layout, const std::string& name) {
    if (layout) {
        loadBaked<LayoutFile>(name);
    } else {
        loadBaked<RigFile>(name);
    }
}

}  // namespace

ParseAhead::ParseAhead() = default;
ParseAhead::~ParseAhead() = default;

std::deque<ParseAhead::Waiting> ParseAhead::listFiles() {
    std::deque<Waiting> listed;
    for (const Files::Listed& file : files().listEndingIn(".layout")) {
        if (file.name.starts_with("layouts/")) listed.push_back({file.name, file.bytes, true});
    }
    for (const Files::Listed& file : files().listEndingIn(".skel")) listed.push_back({file.name, file.bytes, false});
    // Smallest first: the most files are read soonest, and the large ones, parsed on another thread, come last.
    std::ranges::stable_sort(listed, {}, &Waiting::bytes);
    return listed;
}

void ParseAhead::slice() {
    if (!waiting_) waiting_ = listFiles();
    for (std::uintmax_t spent = 0; !waiting_->empty() && spent < bytesPerSlice;) {
        const Waiting& file = waiting_->front();
        if (!underWay_ && isReadAs(file.layout, file.name)) {
            waiting_->pop_front();
        } else if (underWay_ || file.bytes > bytesPerSlice) {
            if (spent == 0) readLarge();
            return;
        } else {
            load(file.layout, file.name);
            spent += file.bytes;
            waiting_->pop_front();
        }
    }
}

void ParseAhead::readLarge() {
    const Waiting& file = waiting_->front();
    if (!underWay_) {
        // Only the reading of the bytes needs this thread.
        underWay_ = std::make_unique<UnderWay>(std::async(std::launch::async, [bytes = files().read(file.name)] {
            return bytes ? std::optional(Json::parse(*bytes, nullptr, false)) : std::nullopt;
        }));
        return;
    }
    // In play a step's time has mostly parsed it. Waiting for the rest keeps every file to its step, as without a
    // display, where steps follow each other at once.
    const std::optional<Json> text = underWay_->text.get();
    underWay_.reset();
    // Play may have read it meanwhile. A damaged one is read again, to be recorded as missing.
    const bool parsed = text && !text->is_discarded();
    const bool kept = isReadAs(file.layout, file.name) ||
                      (parsed && (file.layout ? keep<LayoutFile>(file.name, *text) : keep<RigFile>(file.name, *text)));
    if (!kept) load(file.layout, file.name);
    waiting_->pop_front();
}

std::vector<std::string> ParseAhead::waiting() const {
    std::vector<std::string> names;
    if (waiting_) std::ranges::transform(*waiting_, std::back_inserter(names), &Waiting::name);
    return names;
}

bool ParseAhead::isRead(const std::string& asset) {
    return isReadAs(true, asset) || isReadAs(false, asset);
}

std::size_t ParseAhead::filesRead() {
    return bakedFiles<LayoutFile>().size() + bakedFiles<RigFile>().size();
}

ParseAhead& parseAhead() {
    static PerRun<ParseAhead> instance;
    return *instance;
}

}  // namespace engine
