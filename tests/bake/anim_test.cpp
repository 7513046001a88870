/*
 * Bakes faulty layouts, rigs and a rig catalog, and checks that each gives a single error with the
 * right file, line and wording. The tables pair a faulty fragment with words from its message.
 * Each fragment is wrapped so that it lands on a known line, and each round overwrites the same
 * file, so faults never add up.
 */
#include "support/anim_test.h"

namespace {

using AnimBakeTest = AnimTest;

struct Fault {
    const char* source;
    const char* words;
};

TEST_F(AnimBakeTest, AFaultyLayoutFailsWithItsLine) {
    // Most rows hold one fault each. In the overlap row both tracks move x, over frames 0 to 9 and
    // 5 to 20, so they share 5 to 9. In the repeat row two copies are both named "x", so a motion
    // can't pick one.
    const Fault faults[] = {
        {R"({"group": "x" "z": 1})", "expected ',' or '}'"},
        {R"({"group": "x", "z": 1, "z": 2})", "given twice"},
        {R"({"picture": "nothing"})", "unknown picture \"nothing\""},
        {R"({"sprite": "x", "font": 3})", "unknown key \"font\""},
        {R"({"poppup": "x"})", "unknown kind or template \"poppup\""},
        {R"({"text": "x", "style": "odd"})", "unknown style"},
        {R"({"group": "x", "at": [1]})", "two numbers"},
        {R"({"group": "x", "from": "middle"})", "unknown side"},
        {R"({"group": "x{k}"})", "unknown variable \"k\""},
        {R"({"group": "x", "z": "{1 +}"})", "bad expression"},
        {R"({"needy": "x"})", "\"icon\" is missing"},
        {R"({"needy": "x", "icon": "odd"})", "unknown picture \"icon_odd\""},
        {R"({"group": "x", "motion": {"opne": "x 1"}})", "unknown clip"},
        {R"({"group": "x", "motion": {"open": "popp"}})", "unknown motion"},
        {R"({"group": "x", "motion": {"open": "x 0:0 41:1"}})", "outside the 40 frames"},
        {R"({"group": "x", "motion": {"open": "x 0:0 9:1:soft"}})", "unknown ease"},
        {R"({"group": "x", "motion": {"open": ["x 0:0 9:1", "x 5:0 20:1"]}})", "overlaps"},
        {R"({"group": "x", "repeat": 2, "motion": {"open": "x 1"}})", "can't tell the nodes \"x\" apart"},
        {R"({"rig": "x", "source": "nobody"})", "unknown rig"},
    };
    // The null marks "icon" as a parameter without a default. Leaving it out is one fault, and
    // giving "odd" leads to the picture name "icon_odd", which doesn't exist.
    put("layouts/kit/library.json",
        R"({"templates": {"needy": {"params": {"icon": null}, "picture": "icon_{icon}"}}})");
    for (const Fault& fault : faults) {
        put("layouts/test/bad.json",
            std::string("{\"clips\": {\"open\": [0, 40]}, // A note.\n\"children\": [\n") + fault.source + "]}");
        EXPECT_THAT(bakeSources(), failsAt("bad.json:3", fault.words)) << fault.source;
    }
}

TEST_F(AnimBakeTest, AFaultyRigFailsWithItsLine) {
    const Fault faults[] = {
        {R"("parts": [{"part": "leg", "picture": "nothing"}])", "unknown picture"},
        {R"("parts": [{"part": "leg"}, {"part": "leg"}])", "already"},
        {R"("parts": [{"motion": {"run": "x 1"}}])", "unknown animation \"run\""},
        {R"("animations": {"run": {"frames": 9, "leg": "x 1"}})", "unknown part \"leg\""},
        {R"("animations": {"run": {"root": "x 1"}})", "needs \"frames\""},
        {R"("animations": {"run": "run"})", "like itself"},
        {R"("templates": {"twin": {"twin": ""}}, "parts": [{"twin": ""}])", "uses itself"},
        {R"("from": "bad")", "builds on itself"},
    };
    for (const Fault& fault : faults) {
        put("rigs/test/bad.json", std::string("{\n") + fault.source + "}");
        EXPECT_THAT(bakeSources(), failsAt("bad.json:2", fault.words)) << fault.source;
    }
    // The last faulty rig must go first, because failsAt accepts exactly one error.
    put("rigs/test/bad.json", "{}");
    put("rigs/test/catalog.txt", "# A note.\ntoy.skel -> bad colour=red");
    EXPECT_THAT(bakeSources(), failsAt("catalog.txt:2", "unknown parameter \"colour\""));
}

}  // namespace
