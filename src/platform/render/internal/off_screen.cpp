#include "platform/render/internal/off_screen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <stdexcept>

namespace motti {
namespace {

// Contexts alive on the one display; the last to go closes the display, which ends the driver's drawing threads
// before the process does.
int live_contexts = 0;

// The driver's own library stays loaded when the display closes: unloaded, it would strand what it keeps for
// the life of the process, and a leak check at exit would report it.
void KeepDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void*) {
        if (std::strstr(library->dlpi_name, "/dri/"))
          dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace

OffScreen::OffScreen() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  const EGLint wishes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, wishes);
  }
  if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
    throw std::runtime_error("cannot draw off screen: no OpenGL ES 3.0 driver was found");
  }
  if (live_contexts++ == 0) KeepDriverLoaded();
}

OffScreen::~OffScreen() {
  canvas_.reset();
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  if (--live_contexts == 0) eglTerminate(display_);
}

void OffScreen::Bind(int width, int height) {
  const bool fits = canvas_ && canvas_->Width == width && canvas_->Height == height;
  if (!fits) canvas_ = Canvas{width, height};
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_->Frame);
  if (fits) return;
  gl::Attach(canvas_->Colours, GL_RGBA8, GL_COLOR_ATTACHMENT0, width, height);
  gl::Attach(canvas_->Depths, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, width, height);
}

}  // namespace motti
