#pragma once

#include <jni.h>

#include "core/java/java_side.h"

/// Calls the static methods of the app's class `CJni`, on a thread that Java has called in on. A class or method that
/// is missing, or one that throws, counts as nobody being there.
class JniJavaSide : public JavaSide {
public:
    explicit JniJavaSide(JNIEnv& env) { env.GetJavaVM(&vm_); }

    void pavexSendMessage(int code) override;
    int pavexGetValue(int code) override;
    void sendStatistics(const std::string& name) override;
    void onEvent(const std::string& name, const std::string& value) override;
    void openUrl(const std::string& url) override;
    void setCurrentLevel(int level) override;

private:
    JavaVM* vm_ = nullptr;
};
