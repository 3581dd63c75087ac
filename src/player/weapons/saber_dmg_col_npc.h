// The saber of an officer or a rider. It hurts only its owner's enemies.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CavalryAI;
class OfficerAI;

class SaberDmgColNPC final : public Component {
 public:
  // One of the two is its owner.
  Ref<OfficerAI> FromOfficerAI;
  Ref<CavalryAI> FromCavalryAI;

 private:
  void Hit(const Contact& contact) override;
};

}  // namespace motti
