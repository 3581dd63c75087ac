/*
 * Picks both view distances from their lists when created, so each list needs an entry for the
 * current quality level.
 */
#include "shell/camera_main_control.h"

#include "platform/render/camera.h"
#include "platform/render/quality.h"

namespace motti {

void CameraMainControl::Created() {
  const int level = Use<Quality>().Number();
  FarClipPlane = FarClipPlaneQL[level];
  BinocularsFarClipPlane = BinocularsFarClipPlaneQL[level];
  CameraMain->FarClip = FarClipPlane;
}

}  // namespace motti
