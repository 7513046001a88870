#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>

#include "engine/gfx/textures_ahead.h"
#include "engine/render/offscreen.h"

namespace engine {
namespace {

constexpr PixelSize size{16, 16};
constexpr std::size_t bytesEach = 16 * 16 * 4;
constexpr int mostFrames = 2000;

/// Textures that count how often they are decoded, here and ahead, and frames that draw them.
class Ahead : public testing::Test {
protected:
    explicit Ahead(std::size_t budget = 64 * bytesEach) : screen(budget) {}
    ~Ahead() override { texturesAhead().prepare({}); }

    std::shared_ptr<Texture> texture(char name) {
        std::shared_ptr<Texture>& made = textures[name];
        if (!made) {
            made = std::make_shared<Texture>(
                size, [this] { return ++decodedHere, Image(size); },
                [this] { return ++started, Texture::Source([] { return Image(size); }); });
        }
        return made;
    }
    void prepare(std::string_view names) {
        std::vector<std::shared_ptr<Texture>> list;
        for (const char name : names) list.push_back(texture(name));
        texturesAhead().prepare(list);
    }
    FrameStats frame(std::string_view drawn = "") {
        const Painter paint = [&](Canvas& canvas) {
            for (const char name : drawn) DrawContext{canvas}.draw(texture(name).get(), {{}, {8, 8}}, {});
        };
        return screen.draw({8, 8}, paint);
    }
    /// Frames until nothing is left to prepare; each must start at most one decode and stay within `budget`.
    int framesToFinish(std::size_t budget = 64 * bytesEach) {
        int frames = 0;
        for (; !texturesAhead().done() && frames < mostFrames; ++frames) {
            const int before = started;
            EXPECT_LE(frame().textureBytes, budget);
            EXPECT_LE(started - before, 1);
        }
        return frames;
    }

    Offscreen screen;
    std::map<char, std::shared_ptr<Texture>> textures;
    std::atomic<int> started = 0;
    int decodedHere = 0;
};

TEST_F(Ahead, TexturesAreDecodedOneAFrameAndTheFrameThatDrawsThemMakesNone) {
    prepare("abcd");
    EXPECT_EQ(started, 0);
    EXPECT_GE(framesToFinish(), 4);
    EXPECT_EQ(started, 4);
    const FrameStats first = frame("abcd");
    EXPECT_EQ(first.texturesMade, 0);
    EXPECT_EQ(first.textureBytes, 4 * bytesEach);
    EXPECT_EQ(decodedHere, 0);

    // Those that the renderer holds are not decoded again; one that it made while drawing counts.
    prepare("ab");
    EXPECT_EQ(framesToFinish(), 1);
    EXPECT_EQ(started, 4);
    EXPECT_EQ(frame("e").texturesMade, 1);
}

TEST_F(Ahead, ANewListReplacesTheWaitingOnesAndFinishesThoseUnderWay) {
    prepare("abc");
    frame();
    ASSERT_EQ(started, 1);
    prepare("d");
    framesToFinish();
    EXPECT_EQ(started, 2);
    const FrameStats drawn = frame("ad");
    EXPECT_EQ(drawn.texturesMade, 0);
    EXPECT_EQ(frame("bc").texturesMade, 2);

    // A frame that draws a picture still being decoded takes the image from there.
    prepare("f");
    frame();
    frame("f");
    EXPECT_EQ(framesToFinish(), 0);
    EXPECT_EQ(decodedHere, 2);
}

class AheadOnASmallBudget : public Ahead {
protected:
    AheadOnASmallBudget() : Ahead(2 * bytesEach) {}
};

TEST_F(AheadOnASmallBudget, TexturesForASceneThatNeverComesStayWithinTheBudget) {
    prepare("abcdef");
    framesToFinish(2 * bytesEach);
    EXPECT_EQ(started, 6);
    EXPECT_EQ(frame("f").texturesMade, 0);
    textures.clear();
    EXPECT_EQ(frame().textureBytes, 0u);
}

TEST_F(Ahead, WithoutARendererNothingIsDecoded) {
    prepare("ab");
    EXPECT_FALSE(texturesAhead().done());
    EXPECT_EQ(started, 0);
    prepare("");
    EXPECT_TRUE(texturesAhead().done());
}

}  // namespace
}  // namespace engine
