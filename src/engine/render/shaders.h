#pragma once

#include <GLES2/gl2.h>

#include <compare>
#include <map>

namespace engine {

/// The quad shader in its variants, each compiled on first use.
class Shaders {
public:
    /// A position is in clip space; a place is u, v and the texture unit, or -1 for plain white.
    enum Attribute : GLuint { position, place, tint, spread };

    Shaders() = default;
    ~Shaders();
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;

    /// Selects the variant that samples the first `textures` units. With an `alphaThreshold` of 0 or more, it
    /// discards the pixels that are not above it. With `spreads`, it takes four samples of each, a spread away.
    void use(int textures, float alphaThreshold, bool spreads);
    /// For a context that is gone: forgets the programs without deleting them.
    void abandon() { programs_.clear(); }

private:
    struct Variant {
        int textures;
        bool discards;
        bool spreads;

        auto operator<=>(const Variant&) const = default;
    };

    static GLuint link(Variant variant);

    std::map<Variant, GLuint> programs_;
};

}  // namespace engine
