#include "host/jni/strings.h"

#include <filesystem>

#include "engine/text/utf8.h"

// A path converts between the Unicode encodings, which nothing else in the standard library still does.

jstring toJava(JNIEnv& env, const std::string& text) {
    const std::u16string units = std::filesystem::path(engine::decodeUtf8(text)).u16string();
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text) return {};
    std::u16string units(env.GetStringLength(text), u'\0');
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return std::filesystem::path(units).string();
}
