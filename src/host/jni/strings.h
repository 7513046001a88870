#pragma once

#include <jni.h>

#include <string>

// JNI's own "UTF" calls take a dialect of UTF-8, and may abort on other bytes, such as a server could send in a link.

/// A new local reference. Bytes that are not UTF-8 become U+FFFD.
jstring toJava(JNIEnv& env, const std::string& text);
/// UTF-8; empty for null.
std::string fromJava(JNIEnv& env, jstring text);
