/*
 * Each call to Java is a single statement that builds a temporary `StaticCall`, uses it and drops
 * it. The constructor finds the thread's JNIEnv, the class and the method, `send` or `ask` makes
 * the call, and the destructor tidies up. A step that fails leaves `method_` null, which turns the
 * call into nothing or into `noAnswer`.
 */
#include "host/jni/jni_java_side.h"

#include "host/jni/strings.h"

namespace {

constexpr const char* javaClass = "org/pavex2dx/cpp/CJni";
constexpr const char* takesInt = "(I)V";
constexpr const char* takesText = "(Ljava/lang/String;)V";
constexpr const char* takesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
// Room for the class and the two strings of the longest call, with one to spare.
constexpr int localReferences = 4;

/// One call of a static method. Its end releases the local references and clears any exception.
class StaticCall {
public:
    StaticCall(JavaVM& vm, const char* name, const char* signature) {
        // Fails on a thread that the JVM doesn't know; `env_` then stays null.
        if (vm.GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6) != JNI_OK) return;
        framed_ = env_->PushLocalFrame(localReferences) == JNI_OK;
        if (framed_) class_ = env_->FindClass(javaClass);
        if (class_) method_ = env_->GetStaticMethodID(class_, name, signature);
    }
    StaticCall(const StaticCall&) = delete;
    ~StaticCall() {
        // An exception left pending would be thrown in the Java code that called in.
        if (env_) env_->ExceptionClear();
        if (framed_) env_->PopLocalFrame(nullptr);
    }

    template <class... Arguments>
    void send(const Arguments&... arguments) {
        if (!method_) return;
        const jvalue values[] = {toValue(arguments)...};
        if (!env_->ExceptionCheck()) env_->CallStaticVoidMethodA(class_, method_, values);
    }

    int ask(int argument) {
        if (!method_) return JavaSide::noAnswer;
        // After an exception this number means nothing, so it is checked before use.
        const int answer = env_->CallStaticIntMethod(class_, method_, argument);
        return env_->ExceptionCheck() ? JavaSide::noAnswer : answer;
    }

private:
    static jvalue toValue(int number) { return {.i = number}; }
    // With an exception pending, NewString may not be called. If the first text fails, the second
    // becomes null and `send` skips the call.
    jvalue toValue(const std::string& text) { return {.l = env_->ExceptionCheck() ? nullptr : toJava(*env_, text)}; }

    JNIEnv* env_ = nullptr;
    bool framed_ = false;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
};

}  // namespace

void JniJavaSide::pavexSendMessage(int code) {
    StaticCall(*vm_, "pavexSendMessage", takesInt).send(code);
}

int JniJavaSide::pavexGetValue(int code) {
    return StaticCall(*vm_, "pavexGetValue", "(I)I").ask(code);
}

void JniJavaSide::sendStatistics(const std::string& name) {
    StaticCall(*vm_, "sendStatistics", takesText).send(name);
}

void JniJavaSide::onEvent(const std::string& name, const std::string& value) {
    StaticCall(*vm_, "onEvent", takesTwoTexts).send(name, value);
}

void JniJavaSide::openUrl(const std::string& url) {
    StaticCall(*vm_, "openUrl", takesText).send(url);
}

void JniJavaSide::setCurrentLevel(int level) {
    StaticCall(*vm_, "setCurrentLevel", takesInt).send(level);
}
