/*
 * Adds a popup to the host, captions and opens it, and leaves a timer on it; the timer closes it,
 * and the callback of that closing asks Java for the rating.
 */
#include "shop/popups/rate_hint.h"

#include "core/java/bridge.h"
#include "core/ui/captions.h"

namespace {

constexpr ResourceId rateHintLayout{570}, titleLabel{47}, messageLabel{96};
constexpr TextId rateHintTitle{261}, rateHintMessage{262};
constexpr Frames rateHintOpening{0, 28};
constexpr float rateHintSeconds = 4;

}  // namespace

Popup* showRateHint(engine::Node* host, int z) {
    Popup* hint = host->addChild(engine::make<Popup>(rateHintLayout, PopupStyle{.opening = rateHintOpening}), z);
    setTextTonight(hint, titleLabel, rateHintTitle);
    setTextTonight(hint, messageLabel, rateHintMessage);
    // The four seconds count from this opening, not from the end of its animation.
    hint->open();
    hint->after(rateHintSeconds,
                [hint] { hint->closeAndRemove([] { sendMesseageWizardAndroid(JavaMessage::rate); }); });
    return hint;
}
