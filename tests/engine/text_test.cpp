/*
 * Checks text from raw bytes to pixels: decoding, line breaking, shaping, label sizes, glyph
 * drawing and typed input. The shaping tests read glyph indices, faces and clusters straight from
 * the layout, while the drawing tests show a node through the game fixture and compare the
 * pictures it returns. Glyphs go through one shared atlas, whose count and bytes per frame show
 * when they are drawn. The last two tests call plain functions and need no game.
 */
#include "engine/scene/layer.h"
#include "engine/scene/stage.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/language.h"
#include "engine/text/line_breaks.h"
#include "engine/text/text_block.h"
#include "engine/text/utf8.h"
#include "engine/ui/text_field.h"
#include "engine/ui/widget.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using Text = GameTest;

// Returns the glyphs of the first line only, so text passed here must not break.
std::vector<ShapedGlyph> glyphsOf(const std::string& text, const std::string& font = "Arial") {
    return layOutText(text, font, 0)->lines.front().glyphs;
}

/// How many pixels are neither background nor ink, for each pixel of ink.
double blur(const Image& picture) {
    // Red alone is enough for white ink on a dark ground: 21 to 234 counts as an edge, 235 and
    // above as ink. The picture needs at least one pixel of full ink, since that count is the
    // divisor.
    const auto partly =
        std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.r > 20 && pixel.r < 235; });
    const auto wholly = std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.r >= 235; });
    return static_cast<double>(partly) / static_cast<double>(wholly);
}

TEST_F(Text, ALabelsSizeIsRightAsSoonAsAnythingIsSet) {
    auto* label = make<Label>("Level", "text.ttf", 40);
    const Size one = label->size();
    EXPECT_NEAR(one.width, 85, 15);
    EXPECT_FLOAT_EQ(one.height, 48);

    label->setText("Level\nl");
    // "l" is narrower than "Level", so the second line adds height alone: 2 * 48 = 96.
    EXPECT_EQ(label->size(), Size(one.width, 2 * one.height));
    label->setFontSize(80);
    // Doubling the font size doubles the width and both lines: 4 * 48 = 192.
    EXPECT_EQ(label->size(), Size(2 * one.width, 4 * one.height));
    label->setOutline(black, 3);
    // The outline of 3 is added on the left and on the right, hence 6.
    EXPECT_FLOAT_EQ(label->size().width, 2 * one.width + 6);
    label->setFont("Arial");
    EXPECT_GT(label->size().width, 2 * one.width + 6);

    label->setText("one two three four five six");
    label->setWrapWidth(400);
    EXPECT_LE(label->size().width, 400);
    // A line of the first font takes 96 at size 80, so this height means at least three lines.
    EXPECT_GE(label->size().height, 3 * 96);
}

TEST_F(Text, ArabicIsJoinedAndRunsFromTheRightAroundItsNumbers) {
    const auto joined = glyphsOf("ببب");
    ASSERT_EQ(joined.size(), 3u);
    // The same letter is shaped three ways, by whether it joins on one side, on both or on the
    // other.
    EXPECT_NE(joined[0].index, joined[1].index);
    EXPECT_NE(joined[1].index, joined[2].index);

    std::vector<std::size_t> order;
    for (const ShapedGlyph& glyph : glyphsOf("سم 12")) order.push_back(glyph.cluster);
    // Clusters count characters, not bytes: two letters are 0 and 1, the space 2, the digits 3 and
    // 4. From the left come the digits in reading order, then the space, then the letters
    // backwards.
    EXPECT_THAT(order, ElementsAre(3, 4, 2, 1, 0));
}

TEST_F(Text, HindiVowelsAreReorderedAndThaiMarksTakeNoRoom) {
    // The vowel sign follows its consonant in the text but is drawn before it, so the plain
    // consonant is the last glyph.
    EXPECT_EQ(glyphsOf("कि").back().index, glyphsOf("क").front().index);
    // Three code points, consonant, joiner and consonant, become one ligature.
    EXPECT_EQ(glyphsOf("क्ष").size(), 1u);
    EXPECT_FLOAT_EQ(make<Label>("ที่")->size().width, make<Label>("ท")->size().width);
}

TEST_F(Text, EachCharacterFallsBackAloneAndTakesItsLanguagesForm) {
    setTextLanguage("zh");
    const auto mixed = glyphsOf("a骨b", "text.ttf");
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[0].face, mixed[2].face);
    EXPECT_NE(mixed[0].face, mixed[1].face);

    setTextLanguage("ja");
    // The code point is the same in both languages, so only the language can have changed the
    // glyph.
    EXPECT_NE(glyphsOf("a骨b", "text.ttf")[1].index, mixed[1].index);
    // No font has U+13000: it leaves no glyph between "a" and "b", and its absence is reported.
    EXPECT_EQ(glyphsOf("a\U00013000b").size(), 2u);
    expectMissing({"glyph: U+13000"});
}

TEST_F(Text, AScaledCaptionIsAsSharpAsOneOfThatSize) {
    const auto blurAt = [&](float fontSize, float scale) {
        auto* label = make<Label>("Plimbo", "text.ttf", fontSize);
        label->setScale(scale);
        label->setPosition({360, 640});
        game->show(label);
        return blur(game->picture());
    };
    // Both captions are 90 high on screen, as 30 * 3 = 90 * 1; stretching small glyphs would
    // exceed the 20 percent allowed.
    EXPECT_LT(blurAt(30, 3), 1.2 * blurAt(90, 1));
}

TEST_F(Text, ACaptionLooksTheSameAfterTheAtlasHasOverflowed) {
    auto* label = make<Label>("Plimbo", "text.ttf", 190);
    label->setPosition({360, 640});
    game->show(label);
    const Image before = game->picture();
    for (int outline = 1; outline <= 40; ++outline) {
        label->setOutline(black, static_cast<float>(outline));
        EXPECT_LE(game->stats().frame.textureBytes, 16u << 20);
    }
    label->setOutline(black, 0);
    // An outline of 0 must give exactly the pixels of a label that never had one.
    EXPECT_TRUE(game->picture().pixels == before.pixels);
}

TEST_F(Text, WhileTheOldSceneFadesOutTheNewOneIsRehearsedUnseenAFewGlyphsAFrame) {
    game->show(make<ColorLayer>(Color{255, 0, 0}));
    Scene* next = make<Scene>();
    next->add<Label>("Quick zebras vex my jolly fighting Dwarf 0123456789", "text.ttf", 30)->setPosition({360, 900});
    // Clips within clips: each kind of stencil use is new to the driver.
    Node* parent = next;
    for (const float width : {600.0f, 300.0f}) {
        auto* window = parent->add<Panel>();
        window->setAnchor({0, 0});
        window->setSize({width, 100});
        window->setClips(true);
        parent = window;
    }
    // Larger than both windows, so that only the clips can bound the green.
    parent->add<ColorLayer>(Color{0, 255, 0})->setSize({800, 200});
    const auto red = [](const Image& picture) { return picture.at(700, 10).r; };
    // One more than the present red, so that the first frame of the fade may still show it in
    // full.
    int lastRed = red(game->picture()) + 1;

    engine::stage().replaceScene(next, 0.5f);
    std::size_t held = glyphAtlas().glyphCount();
    int rehearsed = 0;
    for (bool shown = false; !shown;) {
        game->step();
        const Image picture = game->picture();
        // How far the atlas grew in this frame; the exchange also stores the new count for the
        // next turn.
        const std::size_t drawn = glyphAtlas().glyphCount() - std::exchange(held, glyphAtlas().glyphCount());
        // This corner lies inside both clips, so green here means that the new scene is on screen.
        shown = picture.at(10, picture.size.height - 10).g > 0;
        if (shown) {
            EXPECT_EQ(drawn, 0u) << "the frame that shows the scene first draws no glyph";
        } else {
            EXPECT_LE(drawn, 12u);
            EXPECT_LT(red(picture), lastRed) << "the old scene fades on";
            lastRed = red(picture);
            rehearsed += drawn > 0 ? 1 : 0;
        }
    }
    // The caption has 35 different letters and digits, which at 12 a frame need at least three
    // frames.
    EXPECT_GE(rehearsed, 3);
    game->wait(1);
    const Image after = game->picture();
    const auto greenAt = [&](int x) { return after.at(x, after.size.height - 50).g; };
    EXPECT_EQ(greenAt(100), 255) << "inside both clips";
    EXPECT_EQ(greenAt(400), 0) << "outside the inner clip";
    EXPECT_EQ(greenAt(700), 0) << "outside both";
}

TEST_F(Text, AFieldTakesTypingAfterATapUpToItsLength) {
    auto* field = make<TextField>(Size{300, 60});
    field->setPosition({360, 640});
    field->setPlaceholder("Name");
    field->setMaxLength(3);
    game->show(field);
    game->type("x");
    EXPECT_TRUE(game->view().shows("Name"));

    game->tap({360, 640});
    // "aéé" fills the three characters, though it is five bytes, and "z" is refused. The backspace
    // leaves "aé", "b" makes "aéb", and the line feed ends the focus, so the last backspace
    // changes nothing.
    for (const char* input : {"aéé", "z", "\b", "b\n", "\b"}) game->type(input);
    EXPECT_EQ(field->text(), "aéb");
    EXPECT_FALSE(field->focused());
}

TEST(LineBreaks, FallBetweenWordsAndIdeographs) {
    // With each character 1 wide and room for 5, spaces at a break are dropped, an overlong word
    // is cut, and a hyphen stays on its line. "!" and "。" may not begin a line, so they take what
    // precedes them along. Empty text still gives one line.
    const std::pair<std::u32string, std::vector<std::u32string_view>> cases[] = {
        {U"ab cd  efg", {U"ab cd", U"efg"}},
        {U"abcdefg", {U"abcde", U"fg"}},
        {U"ab-cdef", {U"ab-", U"cdef"}},
        {U"ab cd !", {U"ab", U"cd !"}},
        {U"一二三四五。六", {U"一二三四", U"五。六"}},
        {U"", {U""}}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(breakLines(text, std::vector<float>(text.size(), 1), 5), lines);
}

TEST(Utf8, BrokenBytesBecomeReplacementCharacters) {
    // A sequence cut short gives one replacement and keeps the byte that interrupted it, here "z".
    EXPECT_EQ(decodeUtf8("a\x80é\xE4\xBDz\xF0\x9F\x90\xBC\xE4"), U"a\uFFFDé\uFFFDz\U0001F43C\uFFFD");
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80\xC0\xAF"), U"\uFFFD\uFFFD") << "a surrogate, and a slash in disguise";
}

}  // namespace
