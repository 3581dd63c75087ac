// The fragments of a case shot, which hurt foot soldiers only.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CannonCaseShotDmgCol final : public Component {
 public:
  bool ShotByPlayer = false;
  bool Gun42PounderType = false;
  float BlastRadius = 12;

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
