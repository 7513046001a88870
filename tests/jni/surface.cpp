// The natives of the app's `Surface`: what a phone's system gives an app to draw on, an OpenGL ES 2 context with a
// stencil buffer, current on the thread that made it. Here it draws into a frame buffer of its own, without a display.

#include <GLES2/gl2.h>
#include <jni.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/render/gl_window.h"

namespace {

struct Surface {
    engine::GlWindow window{"", {1, 1}, SDL_WINDOW_HIDDEN};
    engine::PixelSize size;

    explicit Surface(engine::PixelSize wanted) : size(wanted) {
        GLuint frameBuffer = 0;
        GLuint colour = 0;
        GLuint stencil = 0;
        glGenFramebuffers(1, &frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glGenTextures(1, &colour);
        glBindTexture(GL_TEXTURE_2D, colour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
        // A colour that the game never fills the screen with, to tell whether it drew.
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

std::optional<engine::Video> video;
std::unique_ptr<Surface> surface;

}  // namespace

extern "C" {

/// Makes a new context, with nothing in it, and makes it current.
JNIEXPORT void JNICALL Java_Surface_create(JNIEnv* env, jclass, jint width, jint height) {
    try {
        if (!video) video.emplace(engine::Video::Output::none);
        surface.reset();
        surface = std::make_unique<Surface>(engine::PixelSize{width, height});
    } catch (const std::runtime_error& problem) {
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), problem.what());
    }
}

/// Destroys the context and all that was made in it.
JNIEXPORT void JNICALL Java_Surface_destroy(JNIEnv*, jclass) {
    surface.reset();
}

/// The surface's pixels, each as four bytes r, g, b and a.
JNIEXPORT jintArray JNICALL Java_Surface_pixels(JNIEnv* env, jclass) {
    const auto [width, height] = surface->size;
    jintArray pixels = env->NewIntArray(width * height);
    jint* into = env->GetIntArrayElements(pixels, nullptr);
    glFinish();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, into);
    env->ReleaseIntArrayElements(pixels, into, 0);
    return pixels;
}

}  // extern "C"
