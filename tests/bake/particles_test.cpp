/*
 * Bakes particle effects from presets and checks the numbers that a catalog line's settings lead
 * to, and the errors for bad ones. The kit supplies a colour with a lighter shade, a picture and
 * two presets, so each test only writes the catalog line that uses them.
 */
#include "bake/particles/particles.h"

#include "bake/bakery.h"
#include "engine/io/plist.h"

namespace {

class BakeParticles : public Bakery {
protected:
    BakeParticles() {
        put("art/kit/kit.svg",
            "<svg><let name='red' base='#ff0000' light='#ffaaaa'/><picture name='dot' size='4 4'/></svg>");
        put("particles/kit/a.particles",
            "preset pop tint=#0000ff\n"
            "  picture=dot burst=3 life=1 size=10..20 speed=100 gravity=400\n"
            "  picture=dot burst=1 life=1 size=5 tint=.light\n"
            "preset smoke duration=-1\n"
            "  picture=dot rate=5 life=1 size=5 tint=white\n");
    }
    bake::Report bake(const std::string& line) {
        // Replaces the whole catalog, so each bake has a single effect and at most its own fault.
        put("particles/toys/catalog.txt", line);
        return bakeWith(bake::planParticles);
    }
};

TEST_F(BakeParticles, ACatalogLineJoinsTintsAndScalesPresets) {
    // The red tint replaces pop's blue, and ".light" follows it to ffaaaa, while smoke keeps its
    // own white. Scale 3 turns sizes 10..20 into 30 60. Half of bursts 3 and 1 is 1.5 and .5,
    // which become 2 and 1. Speed is 100*3/2 = 150, and gravity, which goes by time squared,
    // 400*3/4 = 300.
    ASSERT_THAT(bake("x.plist -> pop+smoke tint=red scale=3 count=.5 time=2 angle=90").errors, testing::IsEmpty());
    const engine::Plist effect = engine::Plist::parse(asset("x.plist"));
    // The semicolon after each layer keeps one without the key visible as an empty place, as in
    // "2;1;;".
    const auto ofEachLayer = [&](const char* key) {
        std::string texts;
        for (const engine::Plist& layer : effect["layers"].items()) texts += layer[key].text() + ";";
        return texts;
    };
    EXPECT_EQ(effect["duration"].text(), "0");
    EXPECT_EQ(ofEachLayer("tint"), "ff0000;ffaaaa;ffffff;");
    EXPECT_EQ(ofEachLayer("size"), "30 60;15;15;");
    EXPECT_EQ(ofEachLayer("burst"), "2;1;;");
    EXPECT_EQ(ofEachLayer("angle"), "90;90;90;");
    EXPECT_EQ(ofEachLayer("speed") + ofEachLayer("gravity"), "150;;;300;;;");
}

TEST_F(BakeParticles, BadLinesAreBlamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"bang", "no preset"},
        {"pop colour=red", "no 'colour'"},
        {"pop tint=mauve", "mauve"},
        {"pop size=big", "not a number"},
        {"pop picture=gone", "no picture"},
        {"pop time=0", "above 0"},
    };
    for (const auto& [source, words] : cases) {
        EXPECT_THAT(bake("x.plist -> " + source).errors, failsAt("catalog.txt:1", words)) << source;
    }
}

}  // namespace
