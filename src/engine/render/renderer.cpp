#include "engine/render/renderer.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/gfx/textures_ahead.h"
#include "engine/render/quad_batch.h"
#include "engine/render/texture_pool.h"

namespace engine {
namespace {

/// One bilinear sample covers this many texels each way.
constexpr float texelsPerSample = 2;
/// In texels; stays within the margin that each picture has on its sheet.
constexpr float widestSpread = 1.5f;
/// Below this a quad's tint rounds to nothing.
constexpr float faintestAlpha = 0.5f / 255;
constexpr std::array processorRenderers{"llvmpipe", "softpipe", "SwiftShader"};
/// Glyphs to rasterise and bands of textures to copy that a frame's rehearsals may take on, and new kinds of draw
/// call that a frame may have the driver set up.
constexpr int firstTimeWorkAFrame = 12, kindsSetUpAFrame = 2;
/// The share of the screen's samples that a draw call may waste on pictures that its pixels don't show. A busy frame
/// has a dozen calls that mix pictures, and on the processor a call costs far less than a twentieth of the screen.
constexpr float affordableWasteOnProcessor = 0.05f, affordableWasteOnGraphicsCards = 0.15f;

/// The share of the screen under the box around a quad; 0 for one that is off screen.
float coverageOf(const Quad& quad, Size screen) {
    const auto& [a, b, c, d] = quad.corners;
    const auto overlap = [](std::pair<float, float> span, float length) {
        return std::max(0.0f, std::min(span.second, length) - std::max(span.first, 0.0f)) / length;
    };
    return overlap(std::minmax({a.x, b.x, c.x, d.x}), screen.width) *
           overlap(std::minmax({a.y, b.y, c.y, d.y}), screen.height);
}

/// How far from a pixel's centre, in texture coordinates, four samples must lie to cover the pixel between them.
Vec2 spreadOf(const Quad& quad, PixelSize texture, float pixelsPerUnit) {
    const auto texelsTowards = [&](std::size_t corner) {
        const Vec2 uv = quad.uv[corner] - quad.uv[0];
        const float pixels = quad.corners[corner].distanceTo(quad.corners[0]) * pixelsPerUnit;
        const float perPixel = Vec2{uv.x * texture.width, uv.y * texture.height}.length() / pixels;
        return perPixel > texelsPerSample ? std::min((perPixel - texelsPerSample) / 2, widestSpread) : 0;
    };
    return {texelsTowards(1) / texture.width, texelsTowards(3) / texture.height};
}

bool drawsOnProcessor() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto inName = [name](const char* part) { return std::string_view(name).find(part) != std::string::npos; };
    return !name || std::ranges::any_of(processorRenderers, inName);
}

}  // namespace

class Renderer::GlCanvas : public Canvas {
public:
    explicit GlCanvas(std::size_t textureBudget) : textures_(textureBudget) {
        textures_.favour([](const Texture& texture) { return texturesAhead().favour(texture); });
    }

    void setSmoothing(Smoothing smoothing) { smooths_ = smoothing == Smoothing::always || !drawsOnProcessor(); }
    void setBatching(Batching batching) {
        const bool asOnProcessor = batching == Batching::forThisRenderer && drawsOnProcessor();
        affordableWaste_ = asOnProcessor ? affordableWasteOnProcessor : affordableWasteOnGraphicsCards;
    }

    void beginFrame(const Viewport& viewport, Size designSize) {
        designSize_ = designSize;
        pixelsPerUnit_ = static_cast<float>(viewport.size.height) / designSize.height;
        glViewport(viewport.x, viewport.y, viewport.size.width, viewport.size.height);
        glDisable(GL_DITHER);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        batch_.beginFrame(designSize, smooths_, affordableWaste_);
        firstTimeWorkLeft_ = firstTimeWorkAFrame;
        preparedThisFrame_ = false;
    }

    FrameStats endFrame() {
        batch_.flush();
        batch_.setUpNoted(kindsSetUpAFrame, [this](GLuint name) { return textures_.holds(name); });
        // The frame is drawn while the textures of the coming scene are made ready, which on the processor costs the
        // most where a large one is first made: a millisecond a mebibyte.
        glFlush();
        const int made = textures_.madeWhileDrawing();
        texturesAhead().slice(
            {.keep = [this](const Texture& texture) { return textures_.keep(texture); },
             .holds = [this](const Texture& texture) { return textures_.holds(texture); },
             .upload = [this](const Texture& texture, int rows) { return textures_.prepare(texture, rows); },
             .hasRoomFor = [this](const Texture& texture) { return textures_.hasRoomFor(texture); }});
        textures_.endFrame();
        return {batch_.drawCalls(), textures_.bytes(), made, batch_.arrangingMs()};
    }

    void drawQuad(const Texture* texture, const Quad& quad, const Paint& paint) override {
        const float coverage = coverageOf(quad, designSize_);
        if (!(coverage > 0 && paint.alpha >= faintestAlpha)) return;
        if (rehearsing_ && texture && !textures_.holdsWhole(*texture)) {
            prepareAhead(*texture);
            return;
        }
        const Vec2 spread = texture && smooths_ ? spreadOf(quad, texture->size(), pixelsPerUnit_) : Vec2{};
        const TexturePool::InUse copy = texture ? textures_.use(*texture) : TexturePool::InUse{};
        const bool hides = copy.opaque && paint.alpha >= 1 && !paint.additive;
        batch_.add(copy.name, quad, paint, coverage, spread, hides);
    }

    void clip(const std::function<void()>& drawMask, float alphaThreshold,
              const std::function<void()>& drawContent) override {
        batch_.flush();
        if (clipDepth_ == 0) batch_.clearStencil();
        stamp(drawMask, alphaThreshold, QuadBatch::Stencil::stampingIn);
        setClipDepth(clipDepth_ + 1);
        drawContent();
        if (clipDepth_ > 1) stamp(drawMask, alphaThreshold, QuadBatch::Stencil::stampingOut);
        setClipDepth(clipDepth_ - 1);
    }

    float pixelsPerUnit() const override { return pixelsPerUnit_; }

    void rehearse(const std::function<void()>& paint) override {
        const int clipDepth = std::exchange(clipDepth_, 0);
        batch_.beginRehearsal();
        rehearsing_ = true;
        paint();
        rehearsing_ = false;
        batch_.endRehearsal();
        clipDepth_ = clipDepth;
    }

    bool affordsFirstTimeWork() override {
        if (!rehearsing_) return true;
        if (firstTimeWorkLeft_ == 0) return false;
        --firstTimeWorkLeft_;
        return true;
    }

    void sceneChanged() override { textures_.sceneChanged(); }

    void abandon() {
        textures_.abandon();
        batch_.abandon();
    }

private:
    /// A texture that a rehearsal meets before it is whole, which the lists of the coming scene missed or the budget
    /// let go of since: it is decoded on another thread, unless it is drawn into, and then copied a band a frame. One
    /// texture a frame, once the lists' own are ready, so that no frame makes two.
    void prepareAhead(const Texture& texture) {
        if (texture.hasReader() && !textures_.holds(texture) && !texture.readyAhead()) {
            texture.decodeAgainAhead();
            return;
        }
        if (preparedThisFrame_ || !texturesAhead().done() || !affordsFirstTimeWork()) return;
        const auto rowBytes = static_cast<std::size_t>(texture.size().width) * sizeof(Pixel);
        textures_.prepare(texture, static_cast<int>(std::max<std::size_t>(1, TexturesAhead::bytesASlice / rowBytes)));
        preparedThisFrame_ = true;
    }

    void stamp(const std::function<void()>& drawMask, float alphaThreshold, QuadBatch::Stencil stamping) {
        batch_.setAlphaThreshold(alphaThreshold);
        batch_.setStencil(stamping, clipDepth_);
        drawMask();
        batch_.setAlphaThreshold(QuadBatch::keepAllPixels);
    }

    void setClipDepth(int depth) {
        clipDepth_ = depth;
        batch_.setStencil(depth > 0 ? QuadBatch::Stencil::clipped : QuadBatch::Stencil::unused, depth);
    }

    TexturePool textures_;
    QuadBatch batch_;
    Size designSize_;
    float pixelsPerUnit_ = 1;
    int clipDepth_ = 0;
    bool rehearsing_ = false;
    int firstTimeWorkLeft_ = 0;
    bool preparedThisFrame_ = false;
    bool smooths_ = !drawsOnProcessor();
    float affordableWaste_ = drawsOnProcessor() ? affordableWasteOnProcessor : affordableWasteOnGraphicsCards;
};

Viewport Viewport::fitting(Size designSize, PixelSize target) {
    const float scale = std::min(static_cast<float>(target.width) / designSize.width,
                                 static_cast<float>(target.height) / designSize.height);
    const PixelSize size{std::max(1, static_cast<int>(std::lround(designSize.width * scale))),
                         std::max(1, static_cast<int>(std::lround(designSize.height * scale)))};
    return {(target.width - size.width) / 2, (target.height - size.height) / 2, size};
}

Renderer::Renderer(std::size_t textureBudget)
    : textureBudget_(textureBudget), canvas_(std::make_unique<GlCanvas>(textureBudget)) {}

Renderer::~Renderer() = default;

void Renderer::setSmoothing(Smoothing smoothing) {
    smoothing_ = smoothing;
    if (canvas_) canvas_->setSmoothing(smoothing);
}

void Renderer::setBatching(Batching batching) {
    batching_ = batching;
    if (canvas_) canvas_->setBatching(batching);
}

void Renderer::loseContext() {
    if (canvas_) canvas_->abandon();
    canvas_.reset();
}

FrameStats Renderer::draw(const Viewport& viewport, Size designSize, const Painter& paint) {
    if (!canvas_) {
        canvas_ = std::make_unique<GlCanvas>(textureBudget_);
        canvas_->setSmoothing(smoothing_);
        canvas_->setBatching(batching_);
    }
    canvas_->beginFrame(viewport, designSize);
    paint(*canvas_);
    return canvas_->endFrame();
}

}  // namespace engine
