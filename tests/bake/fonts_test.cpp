/*
 * Bakes a font cut down to the characters in use, and compares file sizes and job counts as the
 * texts change. The source fonts come from the system's font package, which must be installed for
 * these tests to pass.
 */
#include "bake/fonts/fonts.h"

#include "bake/bakery.h"

namespace {

using BakeFonts = Bakery;

TEST_F(BakeFonts, AFontGrowsOnlyWhenATextBringsNewCharacters) {
    put("fonts/catalog.txt", "f.ttf -> truetype/noto/NotoSans-Bold.ttf fonts-noto-core 20-7e");
    put("texts/en.tsv", "Play");
    ASSERT_THAT(bakeWith(bake::planFonts).errors, testing::IsEmpty());
    const size_t latinOnly = asset("f.ttf").size();
    EXPECT_THAT(asset("licences/fonts-noto-core.txt"), testing::HasSubstr("Open Font License"));

    // These letters lie within 20-7e, which the catalog already asks for.
    put("texts/en.tsv", "Quit");
    EXPECT_EQ(bakeWith(bake::planFonts).baked, 0);
    put("texts/ru.tsv", "Играть");
    bakeWith(bake::planFonts);
    EXPECT_GT(asset("f.ttf").size(), latinOnly);
}

TEST_F(BakeFonts, ACharacterThatNoFontHasFailsTheBake) {
    put("fonts/catalog.txt", "f.ttf -> truetype/noto/NotoSans-Bold.ttf fonts-noto-core");
    put("texts/ja.tsv", "1\tOK\n2\t見る\n");
    // U+308B is る, the second character on that line.
    EXPECT_THAT(bakeWith(bake::planFonts).errors, failsAt("ja.tsv:2", "U+308B"));
}

}  // namespace
