// The native methods of the Java class `Game`: the seven reports, from any thread.

#include <jni.h>

#include "core/java/java_reports.h"

extern "C" {

// The JVM finds this function by its name, made of package, class and method, so renaming one of
// them in Java means renaming it here. The jobject marks an instance method; a static one would
// get a jclass.
JNIEXPORT void JNICALL Java_org_pavex2dx_cpp_Game_sendVideoWatched(JNIEnv*, jobject) {
    JavaReports::sendVideoWatched();
}

// The status goes on just as Java gave it, with no check of its range at this point.
JNIEXPORT void JNICALL Java_org_pavex2dx_cpp_Game_sendVideoStatus(JNIEnv*, jobject, jint status) {
    JavaReports::sendVideoStatus(status);
}

JNIEXPORT void JNICALL Java_org_pavex2dx_cpp_Game_notifyItemBought(JNIEnv*, jobject, jint storeItem) {
    JavaReports::notifyItemBought(storeItem);
}

JNIEXPORT void JNICALL Java_org_pavex2dx_cpp_Game_sendOfferwallStatus(JNIEnv*, jobject, jint status) {
    JavaReports::sendOfferwallStatus(status);
}

JNIEXPORT void JNICALL Java_org_pavex2dx_cpp_Game_notifyOfferwallCoinsGot(JNIEnv*, jobject, jint coins) {
    JavaReports::notifyOfferwallCoinsGot(coins);
}

JNIEXPORT void JNICALL Java_org_pavex2dx_cpp_Game_sendCommand(JNIEnv*, jobject, jint command) {
    JavaReports::sendCommand(command);
}

JNIEXPORT void JNICALL Java_org_pavex2dx_cpp_Game_notifyShowOurBigAd(JNIEnv*, jobject) {
    JavaReports::notifyShowOurBigAd();
}

}  // extern "C"
