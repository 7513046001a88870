/*
 * Holds one language tag, "en" until another is set, and tells whether it is exactly "ar".
 */
#include "engine/text/language.h"

#include "engine/base/per_run.h"

namespace engine {
namespace {

struct Language {
    std::string tag = "en";
};

PerRun<Language> language;

}  // namespace

void setTextLanguage(std::string tag) {
    language->tag = std::move(tag);
}

const std::string& textLanguage() {
    return language->tag;
}

bool readsRightToLeft() {
    return language->tag == "ar";
}

}  // namespace engine
