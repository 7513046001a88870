/*
 * Gathers quads in clip space and, on a flush, sorts them into draw calls by blending, textures
 * and wasted samples. `beginFrame` comes before the first `add`, since it sets the transform and
 * the vertex layout. Alpha threshold and stencil hold for a whole call, so changing either flushes
 * first. A rehearsal takes the same path up to `draw`, which then notes new kinds of call instead
 * of making them; `setUpNoted` makes them later with a quad that shows nothing.
 */
#include "engine/render/quad_batch.h"

#include <algorithm>
#include <cstddef>
#include <ctime>

namespace engine {
namespace {

// Four corners each make 16384 vertices, so the highest index, 16383, fits the 16-bit index type.
constexpr std::size_t mostQuads = 4096;
constexpr std::size_t mostTextures = 4;
constexpr std::array<GLushort, 6> quadTriangles{0, 1, 2, 0, 2, 3};

/// An opaque quad that covers this share of the screen is worth a batch without blending.
constexpr float largeShare = 0.2f;
/// Kinds of draw call remembered at most; a long game meets many mixes of textures.
constexpr std::size_t mostKnownKinds = 4096;
/// Outside clip space, where a quad draws no pixel.
constexpr Vec2 nowhere{-4, -4};

// Counts only the time that this thread runs, so time spent blocked is left out.
double processorMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// With premultiplied colours, light that hides nothing behind it is simply a colour without alpha.
Pixel tintOf(const Paint& paint) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and done for every quad.
    const auto alpha = static_cast<std::uint8_t>(std::min(paint.alpha, 1.0f) * 255 + 0.5f);
    Pixel tint = Pixel{paint.color.r, paint.color.g, paint.color.b, 255}.faded(alpha);
    if (paint.additive) tint.a = 0;
    return tint;
}

}  // namespace

QuadBatch::QuadBatch() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < mostQuads; ++quad) {
        // The pattern moves on by four vertices a quad: quad 1 gets 4, 5, 6, 4, 6, 7. It is the
        // same for every call, so the indices are uploaded just once.
        for (const GLushort corner : quadTriangles) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLushort)}, indices.data(),
                 GL_STATIC_DRAW);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void QuadBatch::beginFrame(Size designSize, bool spreads, float affordableWaste) {
    // Maps the design area to -1 to 1: with a width of 800, x = 0 becomes -1, 400 becomes 0 and
    // 800 becomes 1.
    toClipSpace_ = {.a = 2 / designSize.width, .d = 2 / designSize.height, .tx = -1, .ty = -1};
    designSize_ = designSize;
    spreads_ = spreads;
    affordableWaste_ = affordableWaste;
    drawCalls_ = 0;
    arrangingMs_ = 0;

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto describe = [](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(Shaders::position, 2, GL_FLOAT, offsetof(Vertex, position));
    // Reads three floats from `uv` on, the third being `unit`, so these two fields must stay next
    // to each other in Vertex.
    describe(Shaders::place, 3, GL_FLOAT, offsetof(Vertex, uv));
    describe(Shaders::tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    describe(Shaders::spread, 2, GL_FLOAT, offsetof(Vertex, spread));
}

void QuadBatch::add(GLuint texture, const Quad& quad, const Paint& paint, float coverage, Vec2 spread, bool hides) {
    // Blending a large picture that hides all behind it would only waste time.
    Waiting& waiting = waiting_.emplace_back(Waiting{
        .texture = texture,
        .coverage = coverage,
        .blends = !(hides && coverage >= largeShare && alphaThreshold_ == keepAllPixels),
        .cells = cellsUnder(quad),
    });
    const Pixel tint = tintOf(paint);
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
        // The 0 is a texture unit that `take` fills in, as it is known only once the quad has its
        // call.
        waiting.corners[i] = {toClipSpace_.apply(quad.corners[i]), quad.uv[i], 0, tint, spread};
    }
}

// Each draw call takes, in order, the waiting quads that fit it, and leaves the others for the next. A quad may go
// before one that was left only if nothing of theirs can overlap, so every pixel sees its quads in their order.
void QuadBatch::flush() {
    double drawingMs = 0;
    const double start = processorMs();
    std::vector<Waiting> left;
    while (!waiting_.empty()) {
        // The first quad decides the blending. It fits an empty call as long as `affordableWaste_`
        // is not negative, so each round takes at least one quad and the loop ends.
        const bool blends = waiting_.front().blends;
        Cells leftCells;
        auto quad = waiting_.begin();
        // Once quads left behind touch every cell, no later one can pass them, so the search stops
        // and the rest is kept in order.
        for (; quad != waiting_.end() && !leftCells.all(); ++quad) {
            // Say the quads use textures 1, 5 and 1, and 5 finds no room. The third still joins
            // the first, unless it shares a cell with the second, which must be drawn before it.
            if (quad->blends == blends && (quad->cells & leftCells).none() &&
                hasRoomFor(quad->texture, quad->coverage)) {
                take(*quad);
            } else {
                leftCells |= quad->cells;
                left.push_back(*quad);
            }
        }
        left.insert(left.end(), quad, waiting_.end());
        const double drawStart = processorMs();
        draw(blends);
        drawingMs += processorMs() - drawStart;
        std::swap(waiting_, left);
        left.clear();
    }
    arrangingMs_ += processorMs() - start - drawingMs;
}

// Marks the cells under the quad's bounding box, which may be more than it touches; that costs a
// chance to reorder but never the right order. With a width of 800, x = 250 falls in column 2.
// Parts beyond the screen count towards the cells at its edge.
QuadBatch::Cells QuadBatch::cellsUnder(const Quad& quad) const {
    const auto& [a, b, c, d] = quad.corners;
    const auto cellSpan = [](std::pair<float, float> span, float length, int cells) {
        const auto cell = [&](float at) { return std::clamp(static_cast<int>(at / length * cells), 0, cells - 1); };
        return std::pair{cell(span.first), cell(span.second)};
    };
    const auto [left, right] = cellSpan(std::minmax({a.x, b.x, c.x, d.x}), designSize_.width, cellColumns);
    const auto [bottom, top] = cellSpan(std::minmax({a.y, b.y, c.y, d.y}), designSize_.height, cellRows);
    Cells cells;
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) cells.set(row * cellColumns + column);
    }
    return cells;
}

void QuadBatch::take(Waiting& quad) {
    coverage_ += quad.coverage;
    if (quad.texture != noTexture) texturedCoverage_ += quad.coverage;
    const auto unit = static_cast<float>(unitFor(quad.texture));
    for (Vertex& corner : quad.corners) {
        corner.unit = unit;
        vertices_.push_back(corner);
    }
}

void QuadBatch::draw(bool blends) {
    // The textures are compared in the order of their units, so the same ones in another order
    // make another kind.
    Kind kind{textures_, alphaThreshold_ != keepAllPixels, spreads_, blends, stencil_};
    if (known_.size() >= mostKnownKinds) known_.clear();
    // Real calls are recorded too, so a rehearsal doesn't note a kind that a frame has already
    // drawn, unless `known_` was cleared since.
    const bool met = !known_.insert(kind).second;
    if (rehearsing_) {
        if (!met) noted_.push_back(std::move(kind));
        startNextCall();
        return;
    }

    for (std::size_t unit = 0; unit < textures_.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, textures_[unit]);
    }
    shaders_.use(static_cast<int>(textures_.size()), alphaThreshold_, spreads_);
    if (blends) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    // Fresh storage for each call spares the driver from waiting for an earlier call that still
    // reads the old vertices.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * GLsizeiptr{sizeof(Vertex)}, vertices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * quadTriangles.size()), GL_UNSIGNED_SHORT,
                   nullptr);
    ++drawCalls_;
    startNextCall();
}

void QuadBatch::startNextCall() {
    vertices_.clear();
    textures_.clear();
    coverage_ = texturedCoverage_ = 0;
}

void QuadBatch::setAlphaThreshold(float threshold) {
    flush();
    alphaThreshold_ = threshold;
}

void QuadBatch::setStencil(Stencil stencil, int depth) {
    flush();
    stencil_ = stencil;
    if (!rehearsing_) applyStencil(stencil, depth);
}

void QuadBatch::clearStencil() {
    if (!rehearsing_) glClear(GL_STENCIL_BUFFER_BIT);
}

void QuadBatch::applyStencil(Stencil stencil, int depth) const {
    const bool stamps = stencil == Stencil::stampingIn || stencil == Stencil::stampingOut;
    // Counts change only where the stencil equals `depth`, which makes clips nest: stamping in at
    // 1 raises to 2 only pixels already inside the outer clip, and stamping out at 2 brings them
    // back to 1.
    glStencilOp(GL_KEEP, GL_KEEP, !stamps ? GL_KEEP : stencil == Stencil::stampingIn ? GL_INCR : GL_DECR);
    // Set before the early return below, so that going back to `unused` also turns colour on
    // again.
    glColorMask(!stamps, !stamps, !stamps, !stamps);
    if (stencil == Stencil::unused) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, depth, ~0U);
}

void QuadBatch::beginRehearsal() {
    flush();
    rehearsing_ = true;
}

void QuadBatch::endRehearsal() {
    // Flushed while still rehearsing, so that the quads left over are noted and not drawn.
    flush();
    rehearsing_ = false;
    // GL needs no call here, because `setStencil` left it alone during the rehearsal.
    stencil_ = Stencil::unused;
    alphaThreshold_ = keepAllPixels;
}

void QuadBatch::setUpNoted(int most, const std::function<bool(GLuint)>& live) {
    const bool spreads = spreads_;
    for (int done = 0; done < most && !noted_.empty(); noted_.pop_front()) {
        const Kind& kind = noted_.front();
        // A kind with a texture that is gone is dropped by the loop's pop without counting towards
        // `most`.
        if (!std::ranges::all_of(kind.textures, live)) continue;
        textures_ = kind.textures;
        // A kind records only whether pixels are discarded, not at which threshold, so 0 stands
        // for all thresholds.
        alphaThreshold_ = kind.discards ? 0 : keepAllPixels;
        spreads_ = kind.spreads;
        stencil_ = kind.stencil;
        applyStencil(kind.stencil, 0);
        for (int corner = 0; corner < 4; ++corner) vertices_.push_back({.position = nowhere});
        draw(kind.blends);
        // Undone after each kind, as stamping would leave colour writes off.
        applyStencil(Stencil::unused, 0);
        --drawCalls_;  // a frame's count is of the calls that draw it
        ++done;
    }
    alphaThreshold_ = keepAllPixels;
    spreads_ = spreads;
    stencil_ = Stencil::unused;
}

bool QuadBatch::hasRoomFor(GLuint texture, float coverage) const {
    const bool textured = texture != noTexture;
    const std::size_t units = textures_.size() + (textured && std::ranges::count(textures_, texture) == 0 ? 1 : 0);
    // Every pixel of a call samples each of its textures, but needs one at most. With one texture
    // over 0.3 of the screen, a quad of 0.1 with a second texture takes 2 * 0.4 = 0.8 where 0.4 is
    // needed, a waste of 0.4. A texture already in the call adds no unit.
    const float taken = static_cast<float>(units) * (coverage_ + coverage);
    const float needed = texturedCoverage_ + (textured ? coverage : 0);
    return vertices_.size() < 4 * mostQuads && units <= mostTextures && taken - needed <= affordableWaste_;
}

// Gives -1 for a quad without texture. A new texture gets the next free unit, so `hasRoomFor` must
// have agreed first, or the call could exceed `mostTextures`.
int QuadBatch::unitFor(GLuint texture) {
    if (texture == noTexture) return -1;
    const auto unit = std::ranges::find(textures_, texture) - textures_.begin();
    if (unit == std::ssize(textures_)) textures_.push_back(texture);
    return static_cast<int>(unit);
}

}  // namespace engine
