/*
 * Draws small pictures from SVG sources, bakes them into sheets or loose files, and checks pixels,
 * index entries, rebuild counts and error messages. Each test starts with a shared kit of two
 * colours and a dot, and adds its own sources. To look at a result, the tests go from a picture's
 * name through the index to its file, then to its frame and pixels. Sizes in the sources are
 * design units, baked at two pixels each unless a density says otherwise.
 */
#include "bake/art/art.h"

#include "bake/bakery.h"
#include "engine/gfx/image.h"
#include "engine/io/plist.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BakeArt : public Bakery {
protected:
    BakeArt() { putKit("#f00"); }

    // Rewrites the whole kit with another red, so a test can edit one colour and leave blue and
    // the dot as they were.
    void putKit(const std::string& red) {
        draw("kit/kit.svg", "<let name='red' base='" + red + "'/><let name='blue' base='#00f'/>" +
                                "<part name='dot' c='red' r='4'><circle r='$r' fill='$c.base'/></part>");
    }
    void draw(const std::string& file, const std::string& body) { put("art/" + file, "<svg>\n" + body + "</svg>"); }
    bake::Report bake() { return bakeWith(bake::planArt); }

    std::string fileOf(const std::string& name) { return engine::Plist::parse(asset("pictures.plist"))[name].text(); }
    engine::Plist sheetOf(const std::string& name) { return engine::Plist::parse(asset(fileOf(name))); }

    /// The baked colour at a point in design units from the picture's centre, as "rrggbbaa".
    std::string colourAt(const std::string& name, int x, int y) {
        // The frame holds the packed x, y, width and height, then the trimmed margin at left and
        // top, then the full width and height. Taking off the margin and adding half the full size
        // gives the centre in the sheet. For 21 11 22 22 19 9 60 40 that is column 21 - 19 + 30 =
        // 32 and row 11 - 9 + 20 = 22. One design unit is two pixels. An empty list throws at
        // at(0), before the unchecked reads.
        const std::vector<float> frame = sheetOf(name)["frames"][name].numbers();
        const engine::Image image = engine::decodeImage(asset(bake::Path(fileOf(name)).replace_extension("png")));
        const int column = static_cast<int>(frame.at(0) - frame[4] + frame[6] / 2) + 2 * x;
        const int row = static_cast<int>(frame[1] - frame[5] + frame[7] / 2) + 2 * y;
        const engine::Pixel pixel = image.at(column, row);
        // Eight hex digits and the closing zero.
        char text[9];
        std::snprintf(text, sizeof text, "%02x%02x%02x%02x", pixel.r, pixel.g, pixel.b, pixel.a);
        return text;
    }
};

TEST_F(BakeArt, DrawsPartsLoopsAndShorthands) {
    // The pair's dot lands at 2*(4+6) = 20 and is mirrored to -20. For the roll, t starts at 0 and
    // grows by a quarter per frame, so roll1 has its dot at -20 and roll3 at 0.5*40-20 = 0. Only
    // roll4 passes i>3 and gets the blue dot.
    draw("toys/toys.svg", R"svg(
        <picture for="c in red blue" name="pair_$c" size="60 40"><dot c="$c" at="${2*(4+6)} -10" mirror="x"/></picture>
        <picture name="roll$i" frames="4" size="60 40"><dot at="${t*40-20} 0"/><dot if="i>3" c="blue" at="0 12"/></picture>
        <picture name="ringed" size="60 40"><g outline="#0f0 4"><dot r="3" scale="2"/></g></picture>
        <picture name="clipped" size="60 40"><clip><dot r="10"/><dot c="blue" r="10" at="10 0"/></clip></picture>
        <picture name="row" size="20 20" glyphs="12"><dot r="${glyph*4}"/></picture>)svg");
    ASSERT_THAT(bake().errors, IsEmpty());

    const std::string red = "ff0000ff", green = "00ff00ff", blue = "0000ffff", clear = "00000000";
    // The ringed dot has radius 3*2 = 6 and its outline reaches 10, so 8 is green and 11 clear.
    // The clip's first dot cuts the blue one off at 10, which leaves 15 clear. The row has two
    // cells of 20 centred at -10 and 10, with radii 4 and 8, so -4 is outside the first dot and 16
    // inside the second.
    const std::tuple<std::string, int, int, std::string> cases[] = {
        {"pair_red", 20, -10, red}, {"pair_blue", -20, -10, blue}, {"pair_red", 20, 10, clear}, {"roll1", -20, 0, red},
        {"roll3", 0, 0, red},       {"roll3", 0, 12, clear},       {"roll4", 0, 12, blue},      {"ringed", 5, 0, red},
        {"ringed", 8, 0, green},    {"ringed", 11, 0, clear},      {"clipped", -5, 0, red},     {"clipped", 5, 0, blue},
        {"clipped", 15, 0, clear},  {"row", -4, 0, clear},         {"row", 16, 0, red},
    };
    for (const auto& [name, x, y, colour] : cases) EXPECT_EQ(colourAt(name, x, y), colour) << name << " " << x;
}

TEST_F(BakeArt, TheIndexLeadsEveryNameToItsFile) {
    draw("toys/toys.svg", R"svg(
        <picture name="ball" size="30 20"><rect x="-5" y="-5" width="10" height="10"/></picture>
        <picture name="frame" size="30 20" insets="1 2 3 4" sheet="frames"><dot/></picture>
        <picture name="sky" size="72 128" format="jpg"><dot/></picture>
        <picture name="haze" size="72 128" format="png" density="1"><dot/></picture>
        <picture for="i in 1..5" name="big$i" size="440 440" sheet="big"/>)svg");
    // The first line renames a picture, the second a whole sheet and the third a loose picture.
    // The leading "res/" is not part of the baked name.
    put("art/toys/catalog.txt", "res/odd/b.png -> ball\nodd/toys.plist -> toys\nbg/1.jpg -> sky\n");
    ASSERT_THAT(bake().errors, IsEmpty());

    EXPECT_EQ(fileOf("odd/b.png"), "odd/toys.plist");
    // The square of 10 units is 20 pixels wide, and 22 with a pixel kept on each side. Centred in
    // 60 by 40, that leaves margins of 19 and 9.
    EXPECT_THAT(sheetOf("ball")["frames"]["odd/b.png"].numbers(), ElementsAre(21, 11, 22, 22, 19, 9, 60, 40));
    // This picture is kept whole, with no margins trimmed, though its dot is only 16 pixels wide.
    EXPECT_THAT(sheetOf("frame")["frames"]["frame"].numbers(), ElementsAre(2, 2, 60, 40, 0, 0, 60, 40));
    EXPECT_EQ(sheetOf("frame")["insets"]["frame"].text(), "2 4 6 8");
    EXPECT_EQ(engine::decodeImage(asset(fileOf("bg/1.jpg"))).size.height, 256);
    EXPECT_EQ(fileOf("haze"), "pictures/haze@1x.png");
    EXPECT_EQ(engine::decodeImage(asset(fileOf("haze"))).size.height, 128);
    // Five pictures of 880 by 880 pixels overflow the first sheet, so a second one is written.
    EXPECT_TRUE(has("sheets/big-2.png"));
}

TEST_F(BakeArt, AnEditRedrawsOnlyWhatUsesIt) {
    draw("toys/toys.svg", "<picture for='c in red blue' name='$c' size='9 9'><dot c='$c'/></picture>");
    // The pond uses the picture "blue" from the other file as a part, so it must stay untouched
    // when only red changes.
    draw("farm/farm.svg", "<picture name='pond' size='9 9'><blue/></picture>");
    bake();
    putKit("#0f0");
    EXPECT_EQ(bake().baked, 2);  // The red dot, and its sheet.
    EXPECT_EQ(colourAt("red", 0, 0), "00ff00ff");
    EXPECT_EQ(colourAt("blue", 0, 0), "0000ffff");
}

TEST_F(BakeArt, FaultsAreBlamedOnTheirLine) {
    // Takes the name "pond", so that the duplicate below can be reported with the place of the
    // first.
    draw("farm/farm.svg", "<picture name='pond' size='9 9'/>");
    const auto inPicture = [](const std::string& body) {
        return "<picture name='a' size='9 9'>\n" + body + "</picture>";
    };
    const std::pair<std::string, std::string> cases[] = {
        {inPicture("<g></path>"), "mismatch"},
        {inPicture("<dto/>"), "no part or picture 'dto'"},
        {inPicture("<g fill='url(#gone)'/>"), "'gone'"},
        {inPicture("<g at='$x 0'/>"), "no variable 'x'"},
        {inPicture("<g at='${1/0} 0'/>"), "can't work out"},
        {inPicture("<g for='x y in 1 2 3'/>"), "even"},
        {inPicture("<g line='#fff'/>"), "colour width"},
        {"\n<picture name='a' size='9 9'><a/></picture>", "without end"},
        {"\n<picture name='pond' size='9 9'/>", "farm.svg:2"},
        {"\n<picture name='a' size='9'/>", "2 numbers"},
        {"\n<picture name='a' size='9 9' insets='5 0 5 0'/>", "nothing to stretch"},
        {"\n<picture name='a' size='9 9' density='1'/>", "only a loose picture"},
        {"\n<picture name='a' size='9 9' format='png' density='3'/>", "1 or 2"},
    };
    for (const auto& [body, words] : cases) {
        draw("toys/toys.svg", body);
        EXPECT_THAT(bake().errors, failsAt("toys.svg:3", words)) << body;
    }
}

}  // namespace
