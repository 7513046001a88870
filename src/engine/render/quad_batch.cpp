#include "engine/render/quad_batch.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

constexpr std::size_t mostQuads = 4096;
constexpr std::size_t mostTextures = 4;
constexpr std::array<GLushort, 6> quadTriangles{0, 1, 2, 0, 2, 3};

/// A CPU renderer samples every texture of a batch for every pixel of it. So small quads share a batch whatever
/// their texture, and a batch ends before it wastes more samples than this share of the screen has pixels.
constexpr float affordableWaste = 0.25f;
/// An opaque quad that covers this share of the screen is worth a batch without blending.
constexpr float largeShare = 0.2f;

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

void QuadBatch::beginFrame(Size designSize, bool spreads) {
    toClipSpace_ = {.a = 2 / designSize.width, .d = 2 / designSize.height, .tx = -1, .ty = -1};
    spreads_ = spreads;
    blends_ = true;
    drawCalls_ = 0;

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
    describe(Shaders::place, 3, GL_FLOAT, offsetof(Vertex, uv));
    describe(Shaders::tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    describe(Shaders::spread, 2, GL_FLOAT, offsetof(Vertex, spread));
}

void QuadBatch::add(GLuint texture, const Quad& quad, const Paint& paint, float coverage, Vec2 spread, bool hides) {
    // Blending a large picture that hides all behind it would only waste time.
    const bool blends = !(hides && coverage >= largeShare && alphaThreshold_ == keepAllPixels);
    if (!hasRoomFor(texture, coverage) || blends != blends_) flush();
    blends_ = blends;
    coverage_ += coverage;
    if (texture != noTexture) texturedCoverage_ += coverage;

    const auto unit = static_cast<float>(unitFor(texture));
    const Pixel tint = tintOf(paint);
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
        vertices_.push_back({toClipSpace_.apply(quad.corners[i]), quad.uv[i], unit, tint, spread});
    }
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    for (std::size_t unit = 0; unit < textures_.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, textures_[unit]);
    }
    shaders_.use(static_cast<int>(textures_.size()), alphaThreshold_, spreads_);
    if (blends_) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * GLsizeiptr{sizeof(Vertex)}, vertices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * quadTriangles.size()), GL_UNSIGNED_SHORT,
                   nullptr);
    ++drawCalls_;

    vertices_.clear();
    textures_.clear();
    coverage_ = texturedCoverage_ = 0;
}

void QuadBatch::setAlphaThreshold(float threshold) {
    flush();
    alphaThreshold_ = threshold;
}

bool QuadBatch::hasRoomFor(GLuint texture, float coverage) const {
    const bool textured = texture != noTexture;
    const std::size_t units = textures_.size() + (textured && std::ranges::count(textures_, texture) == 0 ? 1 : 0);
    const float taken = static_cast<float>(units) * (coverage_ + coverage);
    const float needed = texturedCoverage_ + (textured ? coverage : 0);
    return vertices_.size() < 4 * mostQuads && units <= mostTextures && taken - needed <= affordableWaste;
}

int QuadBatch::unitFor(GLuint texture) {
    if (texture == noTexture) return -1;
    const auto unit = std::ranges::find(textures_, texture) - textures_.begin();
    if (unit == std::ssize(textures_)) textures_.push_back(texture);
    return static_cast<int>(unit);
}

}  // namespace engine
