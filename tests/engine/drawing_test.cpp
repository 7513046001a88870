/*
 * Draws small pictures made by the tests and compares chosen pixels of the result. The fixture
 * points the asset folder at a temporary one and shows an empty root; a test writes pictures and
 * plists there, places nodes under the root and reads points back from the finished picture.
 * Points count in units from the bottom left, while a picture file holds two pixels to the unit by
 * default, so a 40 pixel square covers 20 units. The last two tests use textures directly, to
 * check when they are decoded and how long their memory is kept.
 */
#include <fstream>

#include "core/ui/builders.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "engine/scene/layer.h"
#include "engine/ui/clip_node.h"
#include "engine/ui/label.h"
#include "engine/ui/radial_progress.h"
#include "support/game_test.h"

namespace engine {

// GoogleTest finds this by the namespace of Pixel, so it stands outside the unnamed one. The
// channels are converted to int because bytes could print as characters.
void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << testing::PrintToString(std::array<int, 4>{pixel.r, pixel.g, pixel.b, pixel.a});
}

namespace {

constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, yellow{255, 255, 0, 255};
constexpr Pixel dark{0, 0, 0, 255}, clear{};

// Allows each colour channel to be off by 2, for rounding in blending and scaling. Alpha is not
// compared.
MATCHER_P(IsAbout, wanted, testing::PrintToString(wanted)) {
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 2;
}

/// Squares of 40 pixels, `columns` to a row, from the top left.
Image squares(int columns, const std::vector<Pixel>& colours) {
    // Four colours in two columns give 80 by 80 pixels. The number of colours must be a multiple
    // of the columns, since the division drops a remainder.
    Image image({40 * columns, 40 * static_cast<int>(colours.size()) / columns});
    for (int y = 0; y < image.size.height; ++y) {
        // With two columns, pixel (50, 10) takes colour 10 / 40 * 2 + 50 / 40 = 1, the second one.
        for (int x = 0; x < image.size.width; ++x) image.at(x, y) = colours[y / 40 * columns + x / 40];
    }
    return image;
}

/// Real drawing of pictures made by the test, in place of the game's assets.
class Drawing : public GameTest {
protected:
    Drawing() {
        files().open({.assets = assets.path()});
        game->show(root);
    }

    void addPicture(const std::string& name, const Image& image) { savePng(image, assets.path() / name); }
    void addPlist(const std::string& name, const std::string& entries) {
        std::ofstream(assets.path() / name) << "<plist><dict>" << entries << "</dict></plist>";
    }
    template <class T = Sprite, class... Arguments>
    T* place(Node* parent, const Rect& area, Arguments... arguments) {
        // With the anchor at the lower left corner, the position is that corner and the area can
        // be read off directly. An area without a size leaves the node the size it has from its
        // picture.
        T* node = parent->add<T>(arguments...);
        node->setAnchor({0, 0});
        node->setPosition(area.origin);
        if (area.size != Size{}) node->setSize(area.size);
        return node;
    }
    void expectPixels(const std::vector<std::pair<Vec2, Pixel>>& expected) {
        const Image picture = game->picture();
        for (const auto& [point, colour] : expected) {
            // Rows of the picture count from the top, so the height is turned round: in a picture
            // 1280 high, a point at y 10 is read from row 1269.
            EXPECT_THAT(picture.at(static_cast<int>(point.x), picture.size.height - 1 - static_cast<int>(point.y)),
                        IsAbout(colour))
                << "at " << point.x << ", " << point.y;
        }
    }

    drive::TemporaryFolder assets;
    Node* root = make<Node>();
};

TEST_F(Drawing, ANameIsASheetFrameOrAFileWithOrWithoutThePrefix) {
    // The frame takes the left column of this sheet, red above blue, out of an original of 120 by
    // 160 pixels. It is moved 40 pixels right, so on screen it covers x 20 to 40 and y 40 to 80,
    // and the trimmed rest of the 60 by 80 units stays empty.
    addPicture("sheet.png", squares(2, {red, green, blue, yellow}));
    addPicture("loose.png", squares(1, {green}));
    addPlist("sheet.plist",
             "<key>texture</key><string>sheet.png</string><key>frames</key><dict>"
             "<key>a/trimmed.png</key><string>0 0 40 80 40 0 120 160</string></dict>");
    addPlist("pictures.plist",
             "<key>a/trimmed.png</key><string>sheet.plist</string><key>alias</key><string>loose.png</string>");

    EXPECT_EQ(place(root, {}, "res/a/trimmed.png")->size(), Size(60, 80));
    EXPECT_EQ(place(root, {{100, 0}}, "res/loose.png")->size(), Size(20, 20));
    place(root, {{200, 0}}, "alias");
    place(root, {{300, 0}}, "absent.png");
    expectPixels({{{30, 70}, red},
                  {{30, 50}, blue},
                  {{30, 30}, dark},
                  {{10, 70}, dark},
                  {{50, 70}, dark},
                  {{110, 10}, green},
                  {{210, 10}, green}});
    expectMissing({"frame: absent.png"});
}

TEST_F(Drawing, AStretchedFrameKeepsItsBordersAndABarShowsAPart) {
    addPicture("sheet.png", squares(3, {red, red, yellow, red, green, red, blue, red, red}));
    addPlist("sheet.plist",
             "<key>texture</key><string>sheet.png</string>"
             "<key>frames</key><dict><key>box</key><string>0 0 120 120 0 0 120 120</string></dict>"
             "<key>insets</key><dict><key>box</key><string>40 40 40 40</string></dict>");
    // No pictures.plist leads to this sheet, so it has to be loaded before its frame can be found
    // by name.
    loadSheet("sheet.plist");
    // The borders of 40 pixels stay 20 units wide at any size, so (17, 17) is still in the blue
    // corner and (383, 183) in the yellow one. The bar is cut at x 100 and not squeezed: 98 shows
    // the stretched middle and 102 nothing.
    place(root, {{0, 0}, {400, 200}}, "box");
    place<LoadingBar>(root, {{0, 300}, {400, 200}}, "box")->setPercent(25);
    expectPixels({{{17, 17}, blue},
                  {{30, 10}, red},
                  {{383, 183}, yellow},
                  {{200, 100}, green},
                  {{10, 310}, blue},
                  {{98, 400}, green},
                  {{102, 400}, dark}});
}

TEST_F(Drawing, BlendsByAlphaOrAddsLightWithinOneDrawCall) {
    addPicture("red.png", squares(1, {red}));
    addPicture("veil.png", squares(1, {{0, 255, 0, 128}}));
    for (const int x : {0, 100, 200}) place(root, {{x, 0}}, "red.png");
    place(root, {{0, 0}}, "veil.png");
    place(root, {{100, 0}}, "veil.png")->setAdditive(true);
    place<ColorLayer>(root, {{200, 0}, {20, 20}}, Color{0, 0, 255}, 51.0f);
    // Over red, a green of alpha 128 leaves 127 of the red when blended, but all 255 when added.
    // The layer's opacity of 51 out of 255 is a fifth, which gives 204 red and 51 blue.
    expectPixels({{{10, 10}, {127, 128, 0}}, {{110, 10}, {255, 128, 0}}, {{210, 10}, {204, 0, 51}}});
    EXPECT_EQ(game->stats().frame.drawCalls, 1);
}

TEST_F(Drawing, ALargeOpaquePictureCoversWhatIsUnderItAndNoMore) {
    addPicture("red.png", squares(1, {red}));
    addPicture("veil.png", squares(1, {{0, 255, 0, 128}}));
    place(root, {{0, 0}, {100, 100}}, "veil.png");
    // This hides the veil placed before it but must leave the two placed after it. The faded and
    // the additive pictures below are as wide, yet may not count as covers: the veil under the
    // additive one still has to give its 128 of green.
    place(root, {{0, 0}, {720, 400}}, "red.png");
    place(root, {{0, 0}, {100, 100}}, "veil.png");
    place(root, {{200, 0}, {100, 100}}, "veil.png")->setAdditive(true);
    place(root, {{0, 500}, {720, 400}}, "red.png")->setOpacity(127.5f);
    place(root, {{0, 1000}, {720, 280}}, "veil.png");
    place(root, {{0, 1000}, {720, 280}}, "red.png")->setAdditive(true);
    expectPixels({{{10, 10}, {127, 128, 0}},
                  {{150, 10}, red},
                  {{210, 10}, {255, 128, 0}},
                  {{10, 600}, {128, 0, 0}},
                  {{10, 1100}, {255, 128, 0}}});
}

TEST_F(Drawing, APictureAtHalfItsSizeLosesNoThinLine) {
    Image lines({40, 40});
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) lines.at(x, y) = x % 4 == 0 ? red : y % 4 == 0 ? blue : dark;
    }
    addPicture("lines.png", lines);
    // 40 pixels now fall on 10 units, so each pixel drawn stands for a block of 4 by 4. Red fills
    // 4 of its 16 pixels and blue 3, which gives 64 and 48; reading fewer pixels could miss a line
    // or make it too strong.
    place(root, {}, "lines.png")->setScale(0.5f);
    expectPixels({{{5, 5}, {64, 0, 48}}});
}

TEST_F(Drawing, ManyTexturesAndQuadsKeepTheirOrder) {
    std::vector<std::pair<Vec2, Pixel>> expected;
    for (int i = 0; i < 5000; ++i) {
        const Pixel colour{static_cast<std::uint8_t>(i % 7 * 40), 90, 0, 255};
        const std::string name = std::to_string(i % 7) + ".png";
        if (i < 7) addPicture(name, squares(1, {colour}));
        // Pictures are 20 units wide but 5 apart, so each one lies over up to three before it. The
        // point 2 units inside the corner shows a picture's own colour only if the order is kept.
        const Vec2 corner{i % 100 * 5, i / 100 * 20};
        place(root, {corner}, i < 700 ? name : "0.png");
        if (i < 700 || i == 4999) expected.emplace_back(corner + Vec2{2, 2}, i < 700 ? colour : Pixel{0, 90, 0});
    }
    expectPixels(expected);
}

TEST_F(Drawing, QuadsThatCannotOverlapShareADrawCallOutOfTheirOrder) {
    const std::vector<Pixel> colours{red, green, blue, yellow, {255, 0, 255, 255}};
    for (std::size_t i = 0; i < colours.size(); ++i) addPicture(std::to_string(i) + ".png", squares(1, {colours[i]}));
    for (int i = 0; i < 5; ++i) place(root, {{i * 100.0f, 0}}, std::to_string(i) + ".png");
    // This row uses the first four pictures again and overlaps nothing, so its quads are free to
    // join a draw call begun earlier.
    for (int i = 0; i < 4; ++i) place(root, {{i * 100.0f, 600}}, std::to_string(i) + ".png");
    // Overlaps the fifth picture between (410, 10) and (420, 20), so it must be drawn after that
    // one although its texture was used before.
    place(root, {{410, 10}}, "0.png");
    expectPixels({{{10, 10}, red}, {{405, 5}, colours[4]}, {{415, 15}, red}, {{310, 610}, yellow}});
    EXPECT_EQ(game->stats().frame.drawCalls, 2);
}

TEST_F(Drawing, ClipsNestAndCutAtTheAlphaThreshold) {
    // Stretched to 400 units, the left half of the mask is opaque and the right half has alpha
    // 100, which falls below the threshold and cuts away the green.
    addPicture("mask.png", squares(2, {red, {255, 0, 0, 100}}));
    Panel* window = place<Panel>(root, {{0, 0}, {600, 100}});
    window->setClips(true);
    Node* stencil = make<Node>();
    place(stencil, {{0, 0}, {400, 400}}, "mask.png");
    window->add<ClipNode>(stencil)->add<ColorLayer>(Color{0, 255, 0});
    // Reaches to x 700, but the window ends at 600. The red layer after it lies outside the window
    // and shows that the clip has ended with the window.
    place<ColorLayer>(window, {{500, 0}, {200, 200}}, Color{0, 0, 255});
    place<ColorLayer>(root, {{0, 500}, {50, 50}}, Color{255, 0, 0});
    expectPixels({{{100, 50}, green},
                  {{300, 50}, dark},
                  {{100, 150}, dark},
                  {{550, 50}, blue},
                  {{650, 50}, dark},
                  {{10, 510}, red}});
}

TEST_F(Drawing, RadialProgressUncoversClockwiseFromTheTop) {
    addPicture("dial.png", squares(2, {red, green, blue, yellow}));
    // 62.5 percent is 225 degrees, which ends on the diagonal to the lower left corner. (70, 10)
    // lies just before that line and shows blue; (10, 70) lies past it and stays dark.
    place<RadialProgress>(root, {{0, 0}, {200, 200}}, "dial.png")->setPercent(62.5f);
    // More than 100 counts as full, and a dial that was given no percentage shows nothing.
    place<RadialProgress>(root, {{200, 0}, {200, 200}}, "dial.png")->setPercent(500);
    place<RadialProgress>(root, {{400, 0}, {200, 200}}, "dial.png");
    expectPixels({{{190, 190}, green},
                  {{190, 10}, yellow},
                  {{70, 10}, blue},
                  {{10, 70}, dark},
                  {{90, 190}, dark},
                  {{295, 190}, red},
                  {{510, 190}, dark}});
}

TEST_F(Drawing, ADigitLabelShowsOneCellForEachCharacter) {
    addPicture("digits.png", squares(3, {red, green, blue}));
    // The sheet has cells for 0, 1 and 2. A space and a digit without a cell both take up their
    // width and stay empty, but the digit alone is recorded as missing.
    EXPECT_EQ(place<DigitLabel>(root, {}, "20 91", "digits.png", Size{20, 20})->size(), Size(100, 20));
    expectPixels({{{10, 10}, blue}, {{30, 10}, red}, {{50, 10}, dark}, {{70, 10}, dark}, {{90, 10}, green}});
    expectMissing({"glyph: 9 in digits.png"});
}

TEST_F(Drawing, AMaskedCopyTakesTheShapeOfItsMask) {
    addPicture("picture.png", squares(2, {red, green, blue, yellow}));
    // The mask is half as wide as the picture, so yellow at x 30 shows that it is stretched to
    // fit. Its upper half is clear, and its own red doesn't tint the result.
    addPicture("mask.png", squares(1, {clear, red}));
    place(root, {}, maskedFrame(frameNamed("picture.png"), frameNamed("mask.png")));
    expectPixels({{{10, 10}, blue}, {{30, 10}, yellow}, {{10, 30}, dark}});
}

TEST_F(Drawing, APictureFileIsTwoPixelsToTheUnitUnlessMarkedOne) {
    addPicture("sharp.png", squares(2, {red, green, blue, yellow}));
    addPicture("soft@1x.png", squares(2, {red, green, blue, yellow}));
    EXPECT_EQ(frameNamed("sharp.png")->size.width * 2, frameNamed("soft@1x.png")->size.width);
}

TEST_F(Drawing, ADownloadMustBeASoundPictureOfModerateSize) {
    addPicture("small.png", squares(1, {red}));
    addPicture("wide.png", Image({2049, 1}));
    // The cuts below are made in this file. 18 bytes end inside the PNG header; 33 are the
    // signature and the whole header chunk, 8 + 25, after which a tIME chunk promises 7 bytes that
    // don't follow.
    const std::string small = *files().read("small.png");
    for (const std::string& bad : {*files().read("wide.png"), small.substr(0, 50), small.substr(0, 18), std::string(),
                                   std::string("<html>"), std::string("\xFF\xD8\xFF\xE0\xFF\xFF nonsense")}) {
        EXPECT_FALSE(frameFromDownload("bad", bad));
    }
    // Cut short in a chunk that the decoder may skip, which it would then do for ever.
    EXPECT_FALSE(frameFromDownload("cut", small.substr(0, 33) + std::string("\0\0\0\7tIME", 8)));
    // A download has one pixel to the unit, so 40 pixels give 40 units here and not 20.
    EXPECT_EQ(place(root, {}, frameFromDownload("good", small))->size(), Size(40, 40));
    expectPixels({{{35, 35}, red}});
}

TEST_F(Drawing, AFrameAnimationKeepsItsLastFrameAndOutlastsItsName) {
    for (const char* name : {"1.png", "2.png", "3.png"}) addPicture(name, squares(1, {red}));
    storeAnimation("burst", {{frameNamed("1.png"), frameNamed("2.png")}, 0.5f});
    auto* sprite = root->add<Sprite>();
    sprite->run(animate(animationNamed("burst")));
    game->wait(0.25);
    // Replaces the stored animation while the sprite plays it. The running action must hold its
    // own frames, or the sprite would end on 3.png.
    storeAnimation("burst", {{frameNamed("3.png")}, 0.5f});
    game->wait(2);
    EXPECT_EQ(sprite->frame()->name, "2.png");
    EXPECT_EQ(animationNamed("burst").frames.size(), 1u);
    EXPECT_TRUE(animationNamed("absent").frames.empty());
    expectMissing({"animation: absent"});
}

TEST_F(Drawing, NumberedFramesAnimateFromAnyStartOrBackwards) {
    for (const char* name : {"1.png", "2.png", "3.png", "4.png"}) addPicture(name, squares(1, {red}));
    const auto numbersIn = [](std::string_view animation) {
        std::string numbers;
        for (const Frame& frame : animationNamed(animation).frames) numbers += frame->name.front();
        return numbers;
    };
    // The last argument is how many frames to skip at first; the skipped ones come at the end, so
    // 2 of 4 gives 3, 4, 1, 2.
    addAnimation("", 4, 0.1f, "turned", 2);
    addEarlierAnimation("", 4, 0.1f, "backwards");
    addAnimation("", 0, 0.1f, "empty");
    EXPECT_EQ(numbersIn("turned"), "3412");
    EXPECT_EQ(numbersIn("backwards"), "4321");
    EXPECT_EQ(numbersIn("empty"), "");
}

TEST_F(Drawing, WhatIsHiddenOrOffScreenIsNeitherDecodedNorDrawn) {
    // The size is given apart from the pixels, so a node can be placed without decoding. The
    // function fails the test if it is called at all.
    const auto texture = std::make_shared<Texture>(PixelSize{8, 8}, [] { return ADD_FAILURE(), Image(); });
    const Frame frame = std::make_shared<SpriteFrame>(SpriteFrame{.texture = texture, .size = {50, 50}});
    Node* hidden = root->add<Node>();
    hidden->setVisible(false);
    place(hidden, {}, frame);
    // Lies above the top edge of a screen 1280 high.
    place(root, {{0, 1300}}, frame);
    EXPECT_EQ(game->stats().frame.drawCalls, 0);
}

TEST_F(Drawing, APictureDecodedAheadIsDrawnAsAnyOther) {
    addPicture("sheet.png", squares(2, {red, green, blue, yellow}));
    addPlist("sheet.plist",
             "<key>texture</key><string>sheet.png</string><key>frames</key><dict>"
             "<key>square</key><string>40 40 40 40 0 0 40 40</string></dict>");
    addPlist("pictures.plist", "<key>square</key><string>sheet.plist</string>");
    // An unknown name is allowed here and has no effect on what is drawn later.
    decodeAhead("square");
    decodeAhead("absent");
    place(root, {}, "square");
    expectPixels({{{10, 10}, yellow}});
}

TEST(DecodingAhead, TheFirstDecodeTakesTheImageMadeElsewhereUnlessItFailed) {
    constexpr PixelSize size{2, 2};
    int sourced = 0;
    const auto filled = [size](Pixel colour) {
        Image image(size);
        std::ranges::fill(image.pixels, colour);
        return image;
    };
    Texture texture(size, [&] { return ++sourced, filled(red); });
    texture.decodeAhead([&] { return filled(green); });
    EXPECT_EQ(texture.decode().pixels[0], green);
    // Once the texture has been decoded, a further image made ahead is not asked for, and the next
    // decode goes back to the source.
    texture.decodeAhead([] { return ADD_FAILURE(), Image(); });
    EXPECT_EQ(texture.decode().pixels[0], red);

    Texture failing(size, [&] { return ++sourced, filled(blue); });
    // An empty image counts as failed, so the source is used. It makes the second call counted
    // below; the first was the red one.
    failing.decodeAhead([] { return Image(); });
    EXPECT_EQ(failing.decode().pixels[0], blue);
    EXPECT_EQ(sourced, 2);
}

TEST(TextureBudget, TheTextureThatHasWaitedLongestGoes) {
    constexpr PixelSize size{16, 16};
    constexpr std::size_t bytesEach = 16 * 16 * 4;
    std::string decoded;
    std::map<char, std::shared_ptr<Texture>> textures;
    for (const char name : {'a', 'b', 'c'}) {
        // Writes down a name at each decode. The name is captured by value because the loop
        // variable ends with its round.
        textures[name] = std::make_shared<Texture>(size, [&, name] { return decoded += name, Image(size); });
    }
    Offscreen screen(2 * bytesEach);
    const auto bytesAfterDrawing = [&](std::string_view names) {
        const Painter paint = [&](Canvas& canvas) {
            for (const char name : names) DrawContext{canvas}.draw(textures[name].get(), {{}, {8, 8}}, {});
        };
        return screen.draw({8, 8}, paint).textureBytes;
    };

    // With room for two, drawing c drops b, as a was drawn more recently. b must then be decoded
    // again, which gives "abcb".
    for (const char* frame : {"a", "b", "a", "c", "a", "b"}) EXPECT_LE(bytesAfterDrawing(frame), 2 * bytesEach);
    EXPECT_EQ(decoded, "abcb");
    // What a single frame needs is kept even above the budget, here three textures with room for
    // two.
    EXPECT_EQ(bytesAfterDrawing("abc"), 3 * bytesEach);
    textures.clear();
    // The memory of textures that are gone is given back by the next drawing, even an empty one.
    EXPECT_EQ(bytesAfterDrawing(""), 0u);
}

}  // namespace
}  // namespace engine
