// The blast of an anti-aircraft shell, which hurts airplanes only.
#pragma once

#include "platform/core/core.h"

namespace motti {

class AACannonShellDmgCol final : public Component {
 public:
  bool ShotByPlayer = false;
  float BlastRadius = 15;

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
