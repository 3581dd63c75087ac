// Lays a dead man's figure flat on the ground, face up or down, however the round collider inside him has rolled.
#pragma once

#include "platform/core/component.h"

namespace motti {

class Slump final : public Component {
 public:
  Slump(Object& armature, Object& far_mesh) : armature_(armature), far_mesh_(far_mesh) {}

 private:
  void Frame() override;

  Ref<Object> armature_;
  Ref<Object> far_mesh_;
  Quat last_rotation_ = kUnturned;
  int frames_still_ = 0;
};

}  // namespace motti
