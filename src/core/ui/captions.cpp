/*
 * Puts text into labels. The caption functions read the player's language, pick a font and a box,
 * and leave the rest to `write`, which sets language, font and text and only then scales. The
 * scale is worked out from the node's own size, so it has to come last. `setNumber` changes the
 * text alone and keeps the scale.
 */
#include "core/ui/captions.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/player/user_data.h"
#include "data/text_files.h"
#include "engine/text/language.h"

using namespace engine;

namespace {

constexpr const char* plainFont = "Arial";
constexpr std::array languagesInGameFont{0,  1,  2,  3,  6,  13, 17, 21, 22, 25, 26, 27, 30, 32, 33,
                                         37, 38, 39, 41, 42, 44, 45, 52, 53, 56, 57, 58, 64, 65};
constexpr double furtherLanguageWidth = 0.9;
constexpr Size nameBox{240, 28};

bool isFurtherLanguage(int language) {
    return language >= TextFiles::columns;
}

bool usesGameFont(int language) {
    return std::ranges::count(languagesInGameFont, language) > 0;
}

void write(Label* label, std::string text, bool inGameFont, Size box) {
    setTextLanguage(std::string(languageTag(UserData::getInvokeLang())));
    label->setFont(inGameFont ? Label::defaultFont : plainFont);
    label->setText(std::move(text));
    if (!label->text().empty()) fitToBox(label, box);
}

}  // namespace

void setTextTonight(Label* label, TextId id) {
    setFilledCaption(label, id, {});
}

Label* setTextTonight(Node* root, const NodeName& label, TextId id) {
    Label* found = nodeIn<Label>(root, label);
    setTextTonight(found, id);
    return found;
}

// A name gets the game font only if the language is listed and is not a further one; for a caption
// the listing is enough.
void setTextTonight(Label* label, NameId id) {
    const int language = UserData::getInvokeLang();
    write(label, localizedText(id), usesGameFont(language) && !isFurtherLanguage(language), nameBox);
}

void setFilledCaption(Label* label, TextId id, std::initializer_list<Filling> values) {
    const int language = UserData::getInvokeLang();
    Size box = textBox(id);
    // A box 300 wide counts as 270 here.
    if (isFurtherLanguage(language)) box.width = static_cast<float>(furtherLanguageWidth * box.width);
    write(label, fillInAll(localizedText(id), values), usesGameFont(language), box);
}

void fitToBox(Node* node, Size box) {
    shrinkToBox(node, box, std::numeric_limits<float>::max());
}

void shrinkToBox(Node* node, Size box, float largest) {
    const Size size = node->size();
    // Keeps the divisions below from dividing by zero.
    if (size.width <= 0 || size.height <= 0) return;
    // A 200 x 50 node in a 100 x 40 box gets min(0.5, 0.8, 1) = 0.5.
    node->setScale(std::min({box.width / size.width, box.height / size.height, largest}));
}

void setNumber(TextWidget* label, int number, std::string_view pattern) {
    label->setText(fillIn(pattern, number));
}
