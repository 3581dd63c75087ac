// The earshot of a musician: tells the men of his side, and the player, that he is near.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SoldierAI;

class MusicianDetect final : public Component {
 public:
  Ref<SoldierAI> FromSoldierAI;

 private:
  void Entered(Object& other) override { SetMusicianNear(other, true); }
  void Left(Object& other) override { SetMusicianNear(other, false); }
  void SetMusicianNear(Object& listener, bool near) const;
};

}  // namespace motti
