#include "engine/gfx/textures_ahead.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/base/per_run.h"

namespace engine {

void TexturesAhead::prepare(std::vector<std::shared_ptr<Texture>> textures) {
    wanted_.assign(textures.begin(), textures.end());
    waiting_.assign(std::make_move_iterator(textures.begin()), std::make_move_iterator(textures.end()));
}

int TexturesAhead::favour(const Texture& texture) const {
    const auto found = std::ranges::find_if(wanted_, [&](const auto& one) { return one.lock().get() == &texture; });
    return found == wanted_.end() ? 0 : static_cast<int>(found - wanted_.begin()) + 1;
}

void TexturesAhead::slice(const Renderer& renderer) {
    // A frame that drew one of them has taken its image already.
    std::erase_if(underWay_, [](const auto& texture) { return !texture->decodingAhead(); });
    // One that had to make room for a frame's own textures starts again from its file.
    if (copying_ && !renderer.keep(*copying_)) waiting_.push_front(std::exchange(copying_, nullptr));
    if (done()) bringBack(renderer);
    startDecodes(renderer);
    if (!copying_) {
        const auto ready = std::ranges::find_if(underWay_, [](const auto& texture) { return texture->readyAhead(); });
        if (ready == underWay_.end()) return;
        copying_ = *ready;
        underWay_.erase(ready);
    }
    const int rows = static_cast<int>(std::max<std::size_t>(1, bytesASlice / (copying_->size().width * sizeof(Pixel))));
    if (renderer.upload(*copying_, rows)) copying_ = nullptr;
}

void TexturesAhead::startDecodes(const Renderer& renderer) {
    while (underWay_.size() < decodesAtOnce && !waiting_.empty()) {
        std::shared_ptr<Texture> next = std::move(waiting_.front());
        waiting_.pop_front();
        if (!renderer.keep(*next) && next->decodeAgainAhead()) underWay_.push_back(std::move(next));
    }
}

void TexturesAhead::bringBack(const Renderer& renderer) {
    // The end of the list waits decoded first: the loading screen's, which every change draws, so none waits for long.
    // While the loading screen still shows, the scene that comes may have had to let go of one of its own for it.
    std::size_t keptDecoded = 0;
    for (const auto& one : std::views::reverse(wanted_)) {
        const auto texture = one.lock();
        if (!texture || renderer.holds(*texture)) continue;
        if (renderer.hasRoomFor(*texture)) {
            waiting_.push_back(texture);
            continue;
        }
        keptDecoded += texture->size().count() * sizeof(Pixel);
        if (keptDecoded <= bytesKeptDecoded) texture->decodeAgainAhead();
    }
}

TexturesAhead& texturesAhead() {
    static PerRun<TexturesAhead> instance;
    return *instance;
}

}  // namespace engine
