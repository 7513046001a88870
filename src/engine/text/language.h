#pragma once

#include <string>

namespace engine {

/// The language that texts set from now on are written in, as a BCP 47 tag such as "ja" or "zh-Hant". It picks
/// among the forms of a character: many are drawn differently in Chinese, Japanese and Korean.
void setTextLanguage(std::string tag);
const std::string& textLanguage();
/// For whoever puts one phrase together from several labels.
bool readsRightToLeft();

}  // namespace engine
