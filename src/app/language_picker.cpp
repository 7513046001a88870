/*
 * Binds a tap to each language row, saves the choice and rewrites the captions of the host and of
 * the picker itself. A language's place in `languages` ties the steps together: it numbers the row
 * nodes, indexes the check marks and is kept in the save, from which `show` reads it back. Both
 * ways of closing end in the same call to the host.
 */
#include "app/language_picker.h"

#include "core/host_scene.h"
#include "core/java/bridge.h"
#include "core/player/user_data.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "data/text_files.h"

using namespace engine;

namespace {

constexpr ResourceId pickerLayout{361};
constexpr ResourceId closeButton{45}, doneButton{365}, doneCaption{369};
constexpr ResourceId languageList{366}, checkMark{367};
constexpr ResourceId title{47};

constexpr TextId titleText{32}, doneText{84};
constexpr Size titleBox{320, 50};

constexpr float rowPitch = 115.2f;
/// From this row on the list is scrolled to its end; an earlier one is brought to the top.
constexpr int firstRowOfLastPage = 18;
constexpr float lastPageOffset = -20;
constexpr float rowAtTopOffset = -55;

}  // namespace

GameConcreteLayer::GameConcreteLayer() : Popup(pickerLayout, {.closeSeconds = PopupStyle{}.closing.seconds()}) {}

bool GameConcreteLayer::init() {
    onTap(this, closeButton, [this] { onWorryCloseLanguageQuite(); });
    onTap(this, doneButton, [this] { onBtnDoneUnboxing(); });
    list_ = nodeIn<ScrollView>(this, languageList);
    for (int position = 0; position < std::ssize(languages); ++position) {
        const auto choose = [this, position] { onBtnSelectAddressApp(position); };
        Widget* row = onTap(list_, fillIn("language_%d", position + 1), choose, {.tint = false});
        // Pushed in row order, so that a mark's index is its language's position. The nodes count
        // from 1: position 0 is the row "language_1".
        checkMarks_.push_back(nodeIn(row, checkMark));
    }
    return true;
}

void GameConcreteLayer::show() {
    open();
    markChosen(UserData::getInvokeLangItemPos());
    scrollTo(UserData::getInvokeLangItemPos());
    refreshCaptions();
}

void GameConcreteLayer::closeGameActivityLayer() {
    close([this] { WorkplaceGameLayerAni(); }, Sounding::silently);
}

void GameConcreteLayer::onBtnSelectAddressApp(int position) {
    // The id and the position describe one choice, so both are written in one batch and must be
    // changed together.
    saveTogether([position] {
        UserData::setHeyLang(languages[position].id);
        UserData::setSelectFestivalPathPos(position);
    });
    markChosen(position);
    hostOf(this).updateBird();
    refreshCaptions();
}

void GameConcreteLayer::onWorryCloseLanguageQuite() {
    // The message goes out only when `close` returns true; a tap that it turns down sends nothing.
    if (close([this] { WorkplaceGameLayerAni(); })) sendMesseageWizardAndroid(JavaMessage::popupClosed);
}

void GameConcreteLayer::WorkplaceGameLayerAni() {
    hostOf(this).TwelfthLanguageLayer();
}

void GameConcreteLayer::markChosen(int position) {
    // A position outside the list matches no row, and so hides every mark.
    for (int row = 0; row < std::ssize(checkMarks_); ++row) checkMarks_[row]->setVisible(row == position);
}

void GameConcreteLayer::scrollTo(int position) {
    if (position < 0 || position >= std::ssize(languages)) return;
    const int rowsAboveLastPage = firstRowOfLastPage - position;
    // Position 0 has 18 rows to go: -55 - 18 * 115.2 = -2128.6. Position 17 gives -170.2, and from
    // 18 on the offset stays at -20.
    list_->scrollTo({0, rowsAboveLastPage > 0 ? rowAtTopOffset - rowsAboveLastPage * rowPitch : lastPageOffset});
}

void GameConcreteLayer::refreshCaptions() {
    fitToBox(setTextTonight(this, title, titleText), titleBox);
    setTextTonight(this, doneCaption, doneText);
}
