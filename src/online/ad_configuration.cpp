/*
 * Reads the ad settings out of the records that `HttpHelper` holds; each loader keeps the built-in
 * value when its record is absent.
 */
#include "online/ad_configuration.h"

#include "core/player/user_data.h"
#include "data/text_files.h"
#include "online/http_helper.h"

namespace {

constexpr int lastLanguageWithCode = 62;

}  // namespace

void VeeAdData::getFn0() {
    if (getCount() > 0) SubsetShowAd = HttpHelper::ShowADInfo->front().token == "true";
}

int VeeAdData::getCount() {
    return static_cast<int>(HttpHelper::ShowADInfo->size());
}

std::string VeeAdData::getLanguage() {
    const int id = UserData::getInvokeLang();
    // An id of 62 still gets its own tag, and 63 gives "en".
    return std::string(id <= lastLanguageWithCode ? languageTag(id) : "en");
}

void VeeAdData::load(int record, int& value) {
    if (record < getCount()) value = leadingNumber((*HttpHelper::ShowADInfo)[record].token);
}
