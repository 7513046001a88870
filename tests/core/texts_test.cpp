/*
 * Bakes small text tables and checks the captions the game makes from them, the errors a faulty
 * table gives, and the legibility of the shipped texts. TextSources writes the sources, and Texts
 * bakes them and puts the results in place of the game's files. Captions then depend on the
 * language set last, since caption sets it before filling the label.
 */
#include "bake/texts/texts.h"

#include "bake/bakery.h"
#include "core/player/user_data.h"
#include "core/ui/captions.h"
#include "data/text_files.h"
#include "engine/base/missing.h"
#include "engine/io/files.h"
#include "support/game_test.h"
#include "support/legibility.h"

namespace {

using namespace testing;

/// Bakes texts of the test's own.
class TextSources : public Bakery {
protected:
    TextSources() {
        // Every language gets the same ids, 0, 2 and 499, because the bake fails if one lacks an
        // id that another has. German and Polish are then overwritten to tell them apart from
        // English.
        for (const Language& language : languages) putTexts(language.tag, "Level %d");
        putTexts("de", "Stufe %d");
        putTexts("pl", "Poziom %d");
        put("texts/boxes.tsv", "0\t200\t50\n2\t100\t400\n499\t10\t10\n");
        put("resource_names.tsv", "45\tclose_button\n1999\t" + std::string(63, 'x') + "\n");
    }

    void putTexts(std::string_view language, const std::string& level) {
        // The # becomes a line break in the caption, and the ids left out serve as absent texts.
        put("texts/" + std::string(language) + ".tsv", "0\tone#two\n2\t" + level + "\n499\tlast\n");
    }
};

/// A run that has them in place of the game's.
class Texts : public TextSources {
protected:
    Texts() {
        EXPECT_THAT(bakeWith(bake::planTexts).errors, IsEmpty());
        // The game is a member and therefore already running here, so the files are replaced under
        // a live driver and have to be in place before the first caption.
        for (const auto& file : bake::filesBelow(folders.assets)) {
            engine::files().substitute(relative(file, folders.assets).string(), bake::readFile(file));
        }
    }

    engine::Label* caption(int language, int id) {
        UserData::setHeyLang(language);
        auto* label = engine::make<engine::Label>();
        setFilledCaption(label, TextId{id}, {7});
        return label;
    }

    drive::Driver game;
};

TEST_F(Texts, ComeInEachLanguageWithItsFontAndWidth) {
    const struct {
        int language;
        const char* text;
        const char* font;
        float width;
    } cases[] = {{0, "Level 7", "text.ttf", 100},
                 {6, "Stufe 7", "text.ttf", 100},
                 {5, "Level 7", "Arial", 100},
                 {31, "Poziom 7", "Arial", 90},
                 {65, "Level 7", "text.ttf", 90}};
    for (const auto& [language, text, font, width] : cases) {
        const engine::Label* label = caption(language, 2);
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->font(), font) << language;
        // Text 2 has a box 100 wide and 400 high, so the width decides the scale; some languages
        // fill only 90 of it. Two-line text 0 is limited by its height of 50 instead.
        EXPECT_NEAR(label->box().size.width, width, 0.01) << language;
    }
    EXPECT_EQ(caption(0, 0)->text(), "one\ntwo");
    EXPECT_NEAR(caption(0, 0)->box().size.height, 50, 0.01);
    EXPECT_EQ(FinalizationEncStringMexicoId(ResourceId{45}), "close_button");
    EXPECT_THAT(FinalizationEncStringMexicoId(ResourceId{1999}), SizeIs(63));
}

TEST_F(Texts, ThatAreAbsentAreEmptyUnscaledAndRecorded) {
    std::string unended = asset("ancient/earlier7.csv");
    // Without its final character the last record of the file is incomplete, which is why text 499
    // counts as absent in language 31 although the sources contain it.
    unended.pop_back();
    engine::files().substitute("ancient/earlier7.csv", unended);
    engine::forgetMissing();

    // Covers a gap between ids, an id past the end, the damaged record and two unknown languages.
    // Each caption is made twice, yet its name is recorded once.
    for (const auto& [language, id] : {std::pair{0, 1}, {0, 500}, {31, 499}, {69, 2}, {-1, 2}}) {
        EXPECT_EQ(caption(language, id)->text(), "");
        EXPECT_EQ(caption(language, id)->scaleX(), 1);
    }
    FinalizationEncStringMexicoId(ResourceId{44});
    EXPECT_THAT(engine::missingNames(), ElementsAre("node: #44", "text: 1", "text: 2", "text: 499", "text: 500"));
    engine::forgetMissing();
}

TEST_F(TextSources, FailTheBakeAtTheirFault) {
    const std::pair<const char*, const char*> faults[] = {{"2\tNiveau\n", "%d"},
                                                          {"3\ttrois\n", "no English"},
                                                          {"500\tx\n", "below 500"},
                                                          {"499\ta\tb\n", "tab"},
                                                          {"0\tdeux\n", "twice"}};
    for (const auto& [line, words] : faults) {
        put("texts/fr.tsv", std::string("0\tun\n") + line);
        EXPECT_THAT(bakeWith(bake::planTexts).errors, failsAt("fr.tsv:2", words));
    }
    put("texts/fr.tsv", "0\tun\n499\tdernier\n");
    // An id that is absent from a translation has no line there, so the error points to the
    // English line that needs it.
    EXPECT_THAT(bakeWith(bake::planTexts).errors, failsAt("en.tsv:2", "missing from fr.tsv"));
}

using ShippedTexts = GameTest;

// The fixture also fails this for a character that was cut from the fonts.
TEST_F(ShippedTexts, StayReadableInTheirBoxesInEveryLanguage) {
    constexpr int longestFilling = 860;
    auto* label = engine::make<engine::Label>();
    for (const Language& language : languages) {
        UserData::setHeyLang(language.id);
        for (int id = 0; id < TextFiles::textCount; ++id) {
            // Texts without a box width are not fitted, so there is no scale to judge.
            if (textBox(TextId{id}).width <= 0) continue;
            setFilledCaption(label, TextId{id}, {longestFilling});
            // One label serves all texts, so filling it must set the scale afresh; the product is
            // the size at which the text is seen.
            EXPECT_GE(label->fontSize() * label->scaleX(), smallestReadableFont) << language.tag << ' ' << id;
        }
    }
}

}  // namespace
