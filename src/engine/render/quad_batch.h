#pragma once

#include <bitset>
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/render/shaders.h"

namespace engine {

/// Gathers quads, from several textures and of either blending, into few draw calls. Quads wait until `flush`, and
/// those that cannot overlap may be drawn out of their order.
class QuadBatch {
public:
    static constexpr GLuint noTexture = 0;
    static constexpr float keepAllPixels = -1;

    /// How draw calls use the stencil, which holds how many clips each pixel lies inside of.
    enum class Stencil { unused, stampingIn, stampingOut, clipped };

    QuadBatch();
    ~QuadBatch();

    /// With `spreads`, each pixel is the mean of four samples, its quad's `spread` away from its centre in the texture.
    /// A batch ends before it wastes more samples than `affordableWaste` of the screen has pixels: small quads share
    /// a batch whatever their texture, and each pixel of a batch samples each of its textures.
    void beginFrame(Size designSize, bool spreads, float affordableWaste);
    /// `coverage` is the share of the screen that the quad covers; `hides` says that it has no transparent pixel, so
    /// that it may be drawn without blending.
    void add(GLuint texture, const Quad& quad, const Paint& paint, float coverage, Vec2 spread, bool hides = false);
    /// Draws the quads that wait.
    void flush();
    /// Quads from now on lose the pixels whose alpha is not above this.
    void setAlphaThreshold(float threshold);
    /// Quads from now on are drawn where the stencil holds `depth`; while stamping, they draw nothing but count one
    /// clip more or less there.
    void setStencil(Stencil stencil, int depth);
    /// Clears the stencil to no clip at all.
    void clearStencil();

    /// From here to `endRehearsal` nothing is drawn: each flush only notes the kinds of draw call that it would make
    /// and that no frame has made yet, since a graphics driver sets each kind up the first time that it draws one.
    void beginRehearsal();
    void endRehearsal();
    /// Has the driver set up at most `most` of those kinds, by drawing nothing with each; `live` says whether a
    /// texture still exists. Outside a frame's drawing, with the stencil unused.
    void setUpNoted(int most, const std::function<bool(GLuint)>& live);
    /// For a context that is gone: forgets the buffers and programs without deleting them.
    void abandon() {
        vertexBuffer_ = indexBuffer_ = 0;
        shaders_.abandon();
        known_.clear();
        noted_.clear();
    }

    /// Since the frame began.
    int drawCalls() const { return drawCalls_; }
    /// Processor time since the frame began, spent choosing the quads of each draw call.
    double arrangingMs() const { return arrangingMs_; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        float unit;
        Pixel tint;
        Vec2 spread;
    };

    static constexpr int cellColumns = 8, cellRows = 16;
    /// Where on the screen a quad may draw, in cells of a coarse grid.
    using Cells = std::bitset<cellColumns * cellRows>;

    struct Waiting {
        GLuint texture = noTexture;
        float coverage = 0;
        bool blends = true;
        Cells cells;
        std::array<Vertex, 4> corners;
    };

    /// All that a driver may set up afresh for a draw call.
    struct Kind {
        std::vector<GLuint> textures;
        bool discards = false;
        bool spreads = false;
        bool blends = false;
        Stencil stencil = Stencil::unused;

        auto operator<=>(const Kind&) const = default;
    };

    Cells cellsUnder(const Quad& quad) const;
    bool hasRoomFor(GLuint texture, float coverage) const;
    void take(Waiting& quad);
    void draw(bool blends);
    /// Empties the call that was gathered, drawn or not.
    void startNextCall();
    void applyStencil(Stencil stencil, int depth) const;
    int unitFor(GLuint texture);

    Shaders shaders_;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    Transform toClipSpace_;
    Size designSize_;
    float alphaThreshold_ = keepAllPixels;
    Stencil stencil_ = Stencil::unused;
    bool rehearsing_ = false;
    /// Kinds drawn or noted; forgotten now and then, since the names of textures are used again.
    std::set<Kind> known_;
    std::deque<Kind> noted_;
    bool spreads_ = false;
    float affordableWaste_ = 0;
    int drawCalls_ = 0;
    double arrangingMs_ = 0;

    std::vector<Waiting> waiting_;
    std::vector<Vertex> vertices_;
    std::vector<GLuint> textures_;
    float coverage_ = 0;
    float texturedCoverage_ = 0;
};

}  // namespace engine
