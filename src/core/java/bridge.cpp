/*
 * Passes the game's requests to the connected JavaSide and filters ads on the way. Calls go
 * through a pointer that lasts for the run and may be null, in which case nothing is sent. Whether
 * an ad goes out depends on the player's level and on the saved mark that removeAds sets.
 */
#include "core/java/bridge.h"

#include "core/java/inbox.h"
#include "core/java/java_reports.h"
#include "core/java/java_side.h"
#include "core/player/user_data.h"
#include "engine/base/run_variable.h"

namespace {

constexpr int lastAdFreeLevel = 5;
constexpr int adsRemovedMark = 100;
constexpr IntKeys funnelPointSent{"p%d"};

engine::RunVariable<JavaSide*> javaSide;

template <class Method, class... Arguments>
void call(Method method, const Arguments&... arguments) {
    if (JavaSide* side = javaSide) (side->*method)(arguments...);
}

// Rewarded videos and the offerwall are not listed, so they still go out after the ads have been
// removed.
bool bringsAd(JavaMessage message) {
    using enum JavaMessage;
    return message == interstitialAd || message == otherAd || message == popupOpened || message == nativeAd ||
           message == otherNativeAd;
}

}  // namespace

void setJavaSide(JavaSide& side) {
    javaSide = &side;
    // The inbox outlives the run, so its flags are cleared here; reset leaves the payments alone.
    engine::atEndOfRun([] { inbox().reset(); });
}

void sendMesseageWizardAndroid(JavaMessage message) {
    if (message == JavaMessage::interstitialAd && !canShowDislike()) {
        JavaReports::notifyShowOurBigAd();
    } else if (!bringsAd(message) || !adsRemoved()) {
        call(&JavaSide::pavexSendMessage, static_cast<int>(message));
    }
}

int JoinValueFromAndroid(JavaQuery query) {
    JavaSide* side = javaSide;
    return side ? side->pavexGetValue(static_cast<int>(query)) : JavaSide::noAnswer;
}

void sendStatistics(const std::string& name) {
    call(&JavaSide::sendStatistics, name);
}

void onEvent(const std::string& name, const std::string& value) {
    call(&JavaSide::onEvent, name, value);
}

void SendIntegrate(int point) {
    const auto sent = funnelPointSent(point);
    if (sent.get() != 0) return;
    // Marked before sending, so a process that dies in between loses the event rather than sending
    // it twice. Point 3 uses p3 as both key and event name.
    sent.set(1);
    sendStatistics(sent.name);
}

void openURL(const std::string& url) {
    call(&JavaSide::openUrl, url);
}

void setCurrentLevel(int levelNumber) {
    call(&JavaSide::setCurrentLevel, levelNumber);
}

bool canShowDislike() {
    return UserData::getJumperLevelId() > lastAdFreeLevel;
}

bool adsRemoved() {
    return Key::adsRemoval.get() == adsRemovedMark;
}

void removeAds() {
    Key::adsRemoval.set(adsRemovedMark);
}

bool isOfferwallTrain() {
    return canShowDislike() && inbox().offerwallAvailable;
}
