// Knows the named sniper of a scene, and the places where he may lie in wait.
#pragma once

#include "platform/core/core.h"

namespace motti {

class VaskelManager final : public Component {
 public:
  void SetRandomVaskelStartLocation();

  List<Ref<Object>> VaskelStartLocations;
  Ref<Object> Vaskel;
};

}  // namespace motti
