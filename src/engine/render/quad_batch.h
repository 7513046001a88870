#pragma once

#include <vector>

#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/render/shaders.h"

namespace engine {

/// Gathers quads, from several textures and of either blending, into few draw calls.
class QuadBatch {
public:
    static constexpr GLuint noTexture = 0;
    static constexpr float keepAllPixels = -1;

    QuadBatch();
    ~QuadBatch();

    /// With `spreads`, each pixel is the mean of four samples, its quad's `spread` away from its centre in the texture.
    void beginFrame(Size designSize, bool spreads);
    /// `coverage` is the share of the screen that the quad covers; `hides` says that it has no transparent pixel, so
    /// that it may be drawn without blending.
    void add(GLuint texture, const Quad& quad, const Paint& paint, float coverage, Vec2 spread, bool hides = false);
    void flush();
    /// Quads from now on lose the pixels whose alpha is not above this.
    void setAlphaThreshold(float threshold);

    /// Since the frame began.
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        float unit;
        Pixel tint;
        Vec2 spread;
    };

    bool hasRoomFor(GLuint texture, float coverage) const;
    int unitFor(GLuint texture);

    Shaders shaders_;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    Transform toClipSpace_;
    float alphaThreshold_ = keepAllPixels;
    bool spreads_ = false;
    bool blends_ = true;
    int drawCalls_ = 0;

    std::vector<Vertex> vertices_;
    std::vector<GLuint> textures_;
    float coverage_ = 0;
    float texturedCoverage_ = 0;
};

}  // namespace engine
