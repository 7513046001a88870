#include "engine/gfx/textures_ahead.h"

#include <algorithm>

#include "engine/base/per_run.h"

namespace engine {

void TexturesAhead::prepare(std::vector<std::shared_ptr<Texture>> textures) {
    waiting_.assign(std::make_move_iterator(textures.begin()), std::make_move_iterator(textures.end()));
}

void TexturesAhead::slice(const Renderer& renderer) {
    // A frame that drew one of them has taken its image already.
    std::erase_if(underWay_, [](const auto& texture) { return !texture->decodingAhead(); });
    while (!waiting_.empty()) {
        const std::shared_ptr<Texture> next = std::move(waiting_.front());
        waiting_.pop_front();
        if (renderer.keep(*next) || !next->decodeAgainAhead()) continue;
        underWay_.push_back(next);
        break;
    }
    const auto ready = std::ranges::find_if(underWay_, [](const auto& texture) { return texture->readyAhead(); });
    if (ready == underWay_.end()) return;
    renderer.upload(**ready);
    underWay_.erase(ready);
}

TexturesAhead& texturesAhead() {
    static PerRun<TexturesAhead> instance;
    return *instance;
}

}  // namespace engine
