/*
 * Gets a context without a window: Ensure tries Mesa's surfaceless platform, then the default
 * display, and throws when both fail.
 */
#include "engine/render/device/offscreen_context.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/render/device/gl.h"

namespace lk::OffscreenContext {

namespace {

// A display that the system lacks fails in eglInitialize, which sends Ensure on to its next
// choice. The context becomes current for the calling thread alone.
bool MakeCurrentOn(EGLDisplay display) {
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
    constexpr EGLint kVersion3[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion3);
    return context && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

}  // namespace

void Ensure() {
    // Without a current context glGetString gives null.
    if (glGetString(GL_VERSION)) return;
    if (MakeCurrentOn(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))) return;
    if (MakeCurrentOn(eglGetDisplay(EGL_DEFAULT_DISPLAY))) return;
    throw std::runtime_error("This computer offers no OpenGL ES 3.");
}

}  // namespace lk::OffscreenContext

#if __has_feature(address_sanitizer)
// Mesa's software driver loses a buffer of its own, which no object of ours refers to.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so"; }
// Keeps the sanitizer from listing the suppressed leaks when the process ends.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
