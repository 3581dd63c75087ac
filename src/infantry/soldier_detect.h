// A soldier's eyes: a trigger sphere, on for one step at a time, that sorts what it meets into his target lists.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SoldierAI;

class SoldierDetect final : public Component {
 public:
  Ref<SoldierAI> FromSoldierAI;

 private:
  void Entered(Object& other) override;
  bool NoticesPlayer(const Object& player) const;
};

}  // namespace motti
