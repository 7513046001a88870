#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <map>
#include <string>

#include "engine/gfx/textures_ahead.h"
#include "engine/render/offscreen.h"
#include "engine/render/texture_pool.h"

namespace engine {
namespace {

constexpr PixelSize size{16, 16};
constexpr std::size_t bytesEach = 16 * 16 * 4;
constexpr int mostFrames = 2000;
/// Twice what a frame copies.
constexpr PixelSize largeSize{1024, 2048};
constexpr std::size_t largeBytes = 1024 * 2048 * 4;
constexpr Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};

/// Textures that count how often they are decoded, here and ahead, and frames that draw them.
class Ahead : public testing::Test {
protected:
    explicit Ahead(std::size_t budget = 64 * bytesEach) : screen(budget) {}
    ~Ahead() override { texturesAhead().prepare({}); }

    /// Upper-case names are large, red above and blue below: several slices copy them.
    std::shared_ptr<Texture> texture(char name) {
        std::shared_ptr<Texture>& made = textures[name];
        if (made) return made;
        const PixelSize extent = std::isupper(name) ? largeSize : size;
        const auto image = [extent] {
            Image image(extent);
            for (int y = 0; y < extent.height; ++y) {
                for (int x = 0; x < extent.width; ++x) image.at(x, y) = y < extent.height / 2 ? red : blue;
            }
            return image;
        };
        made = std::make_shared<Texture>(
            extent, [this, image] { return ++decodedHere, image(); },
            [this, image] { return ++started, Texture::Source(image); });
        return made;
    }
    void prepare(std::string_view names) {
        std::vector<std::shared_ptr<Texture>> list;
        for (const char name : names) list.push_back(texture(name));
        texturesAhead().prepare(list);
    }
    FrameStats frame(std::string_view drawn = "") {
        const Painter paint = [&](Canvas& canvas) {
            for (const char name : drawn) DrawContext{canvas}.draw(texture(name).get(), {{}, {8, 8}}, {{0, 0}, {1, 1}});
        };
        return screen.draw({8, 8}, paint);
    }
    /// Frames until nothing is left to prepare; each may start a few decodes and must stay within `budget`.
    int framesToFinish(std::size_t budget = 64 * bytesEach) {
        int frames = 0;
        for (; !texturesAhead().done() && frames < mostFrames; ++frames) {
            const int before = started;
            EXPECT_LE(frame().textureBytes, budget);
            EXPECT_LE(started - before, static_cast<int>(TexturesAhead::decodesAtOnce));
        }
        return frames;
    }

    Offscreen screen;
    std::map<char, std::shared_ptr<Texture>> textures;
    std::atomic<int> started = 0;
    int decodedHere = 0;
};

TEST_F(Ahead, TexturesAreDecodedAFewAtOnceAndTheFrameThatDrawsThemMakesNone) {
    prepare("abcd");
    EXPECT_EQ(started, 0);
    frame();
    EXPECT_EQ(started, static_cast<int>(TexturesAhead::decodesAtOnce));
    // One is taken in a frame.
    EXPECT_GE(framesToFinish(), 3);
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
    prepare("abcde");
    frame();
    ASSERT_EQ(started, 3);
    prepare("f");
    framesToFinish();
    EXPECT_EQ(started, 4);
    EXPECT_EQ(frame("abcf").texturesMade, 0);
    EXPECT_EQ(frame("de").texturesMade, 2);

    // A frame that draws a picture still being decoded takes the image from there.
    prepare("g");
    frame();
    frame("g");
    EXPECT_EQ(framesToFinish(), 0);
    EXPECT_EQ(decodedHere, 2);
}

TEST_F(Ahead, ALargeTextureIsCopiedInBandsAndWholeWhenDrawnMidway) {
    for (const bool drawnMidway : {true, false}) {
        SCOPED_TRACE(drawnMidway);
        textures.clear();
        prepare("L");
        // Its decode comes in a frame or two; the first band in the frame after that.
        while (frame().textureBytes == 0) {
        }
        EXPECT_FALSE(texturesAhead().done());
        if (!drawnMidway) framesToFinish(64 * bytesEach + largeBytes);
        // Copying the rest of it is all that the frame does.
        EXPECT_EQ(frame("L").texturesMade, 0);
        EXPECT_TRUE(texturesAhead().done());
        const Image picture = screen.picture();
        EXPECT_EQ(picture.at(4, 1), red);
        EXPECT_EQ(picture.at(4, 6), blue);
        EXPECT_EQ(decodedHere, 0);
    }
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

class AheadOnARoomForThree : public Ahead {
protected:
    AheadOnARoomForThree() : Ahead(3 * bytesEach) {}
};

TEST_F(AheadOnARoomForThree, AmongTexturesOutOfUseThoseOnTheListGoLast) {
    prepare("ab");
    framesToFinish(3 * bytesEach);
    frame("c");
    for (int past = 0; past <= TexturePool::framesDrawnLately; ++past) frame();
    // Room for "d": "c" goes, though "a" and "b" have waited longer.
    frame("d");
    EXPECT_EQ(frame("ab").texturesMade, 0);
    EXPECT_EQ(frame("c").texturesMade, 1);
}

TEST_F(AheadOnARoomForThree, OneOnTheListThatMadeRoomForTexturesInUseWaitsDecodedAndComesBackOnceTheyAreNot) {
    prepare("ab");
    framesToFinish(3 * bytesEach);
    // Until "a" has room, it waits decoded.
    for (int drawn = 0; drawn < 10; ++drawn) frame("cd");
    EXPECT_EQ(started, 3);
    for (int past = 0; past <= TexturePool::framesDrawnLately + 10; ++past) frame();
    EXPECT_EQ(started, 3);
    EXPECT_TRUE(texturesAhead().done());
    EXPECT_EQ(frame("ab").texturesMade, 0);
    EXPECT_EQ(decodedHere, 2);
}

TEST_F(AheadOnARoomForThree, OnceAnotherSceneShowsTheTexturesOfTheOneThatLeftMakeRoomAtOnce) {
    prepare("ab");
    framesToFinish(3 * bytesEach);
    for (int drawn = 0; drawn < 10; ++drawn) frame("cd");
    ASSERT_EQ(started, 3);
    // "a" had to make room; it comes back long before "c" and "d" would be out of use in the same scene, and one of
    // them makes room for it, so that drawing them again makes textures.
    screen.draw({8, 8}, [](Canvas& canvas) { canvas.sceneChanged(); });
    for (int past = 0; past < 10 || (past < mostFrames && !texturesAhead().done()); ++past) frame("b");
    EXPECT_GT(frame("cd").texturesMade, 0);
}

/// Room for a list whose end, which the frames draw, holds more than is ever kept decoded, and for one small texture
/// more.
class AheadBehindALargeEnd : public Ahead {
protected:
    static constexpr std::string_view largeEnd = "LMNOP";
    AheadBehindALargeEnd() : Ahead(largeEnd.size() * largeBytes + 2 * bytesEach) {}
};

TEST_F(AheadBehindALargeEnd, OneOnTheListThatMadeRoomWaitsDecodedHoweverLargeTheEndThatIsHeld) {
    static_assert(largeEnd.size() * largeBytes > TexturesAhead::bytesKeptDecoded);
    prepare("a" + std::string(largeEnd));
    framesToFinish(largeEnd.size() * largeBytes + 2 * bytesEach);
    ASSERT_EQ(started, 6);
    // "a" makes room for "d": the end is drawn too, so "a" is the only one out of use.
    const std::string inUse = std::string(largeEnd) + "cd";
    for (int drawn = 0; drawn < 10 || (drawn < mostFrames && !texture('a')->readyAhead()); ++drawn) frame(inUse);
    EXPECT_EQ(started, 7);
    EXPECT_EQ(frame(std::string(largeEnd) + "a").texturesMade, 0);
    EXPECT_EQ(decodedHere, 2);
}

class AheadOnALargeBudget : public Ahead {
protected:
    AheadOnALargeBudget() : Ahead(largeBytes + bytesEach) {}
};

TEST_F(AheadOnALargeBudget, AHalfCopiedTextureThatMustMakeRoomIsDecodedAgainElsewhere) {
    prepare("L");
    while (frame().textureBytes == 0) {
    }
    ASSERT_EQ(started, 1);
    // A scene that draws two others, and no longer wants it.
    prepare("");
    frame("xy");
    framesToFinish(largeBytes + bytesEach);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(frame("L").texturesMade, 0);
    // Only the two that the scene drew.
    EXPECT_EQ(decodedHere, 2);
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
