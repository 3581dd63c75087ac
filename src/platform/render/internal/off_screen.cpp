#include "platform/render/internal/off_screen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace motti {

OffScreen::OffScreen() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  const EGLint wishes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, wishes);
  }
  if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
    throw std::runtime_error("cannot draw off screen: no OpenGL ES 3.0 driver was found");
  }
}

OffScreen::~OffScreen() {
  canvas_.reset();
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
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
