// The native methods of the Java class `Engine`, by which the app gives the game its time, input and surface. All are
// called on one thread, which is the game's main thread; tests/jni holds their Java declarations.

#include <jni.h>

#include <optional>

#include "engine/audio/audio.h"
#include "engine/base/missing.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/stage.h"
#include "host/game/game.h"
#include "host/jni/jni_java_side.h"
#include "host/jni/strings.h"

namespace {

struct Run {
    explicit Run(JNIEnv& env) : java(env) {}

    JniJavaSide java;
    std::optional<engine::Renderer> renderer;
    engine::Runtime runtime;  // Last, so that the run ends while all that it uses is still there.
};

Run* run = nullptr;  // Left alone at process exit, when the JVM may be gone already.

void stop() {
    delete run;
    run = nullptr;
}

/// Turns a C++ exception into a Java one, since it must not unwind through the JVM.
template <class Work>
void guarded(JNIEnv* env, Work work) {
    try {
        work();
    } catch (const std::exception& problem) {
        stop();
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), problem.what());
    }
}

template <class Work>
void whileRunning(JNIEnv* env, Work work) {
    if (run) guarded(env, work);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_pavex2dx_cpp_Engine_start(JNIEnv* env, jclass, jstring assets, jstring data,
                                                          jstring server) {
    guarded(env, [&] {
        stop();
        run = new Run(*env);
        openGameData(fromJava(*env, assets), fromJava(*env, data));
        engine::audio().openDevice();
        startGame(run->java, fromJava(*env, server));
    });
}

JNIEXPORT jboolean JNICALL Java_org_pavex2dx_cpp_Engine_advance(JNIEnv* env, jclass, jdouble seconds) {
    whileRunning(env, [&] { run->runtime.advance(seconds); });
    return run && !engine::stage().quitRequested();
}

JNIEXPORT void JNICALL Java_org_pavex2dx_cpp_Engine_draw(JNIEnv* env, jclass, jint width, jint height) {
    if (width <= 0 || height <= 0) return;
    whileRunning(env, [&] {
        if (!run->renderer) run->renderer.emplace();
        run->renderer->draw({.size = {width, height}}, engine::stage().designSize(),
                            [](engine::Canvas& canvas) { engine::stage().draw(canvas); });
    });
}

JNIEXPORT void JNICALL Java_org_pavex2dx_cpp_Engine_contextLost(JNIEnv* env, jclass) {
    whileRunning(env, [] {
        if (run->renderer) run->renderer->loseContext();
    });
}

JNIEXPORT void JNICALL Java_org_pavex2dx_cpp_Engine_touch(JNIEnv* env, jclass, jint event, jfloat x, jfloat y) {
    whileRunning(env, [&] {
        const engine::Size frame = engine::stage().designSize();
        const engine::Vec2 point{x * frame.width, (1 - y) * frame.height};
        run->runtime.send(engine::TouchInput{static_cast<engine::TouchEvent>(event), point});
    });
}

JNIEXPORT void JNICALL Java_org_pavex2dx_cpp_Engine_back(JNIEnv* env, jclass) {
    whileRunning(env, [] { run->runtime.send(engine::KeyCode::back); });
}

JNIEXPORT void JNICALL Java_org_pavex2dx_cpp_Engine_setInBackground(JNIEnv* env, jclass, jboolean inBackground) {
    whileRunning(env, [&] { inBackground ? run->runtime.enterBackground() : run->runtime.enterForeground(); });
}

JNIEXPORT void JNICALL Java_org_pavex2dx_cpp_Engine_stop(JNIEnv*, jclass) {
    stop();
}

JNIEXPORT jstring JNICALL Java_org_pavex2dx_cpp_Engine_missing(JNIEnv* env, jclass) {
    std::string lines;
    for (const std::string& name : engine::missingNames()) lines += name + '\n';
    return toJava(*env, lines);
}

}  // extern "C"
