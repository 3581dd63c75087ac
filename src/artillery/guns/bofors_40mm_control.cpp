/*
 * Counts the rounds of a clip down as shots are fired and fills it again half a second after the
 * last, and empties the crew's target list once a minute.
 */
#include "artillery/guns/bofors_40mm_control.h"

#include "artillery/guns/cannon_ai.h"
#include "platform/audio/speaker.h"

namespace motti {

void Bofors40mmControl::Started() { StartLoop<&Bofors40mmControl::MainTimer>(); }

Loop Bofors40mmControl::MainTimer() {
  while (true) {
    co_await Seconds(60);
    RefCannonAI->Targets.Clear();
  }
}

void Bofors40mmControl::AmmoCycle() {
  if (--Ammo > 0) {
    // From a full clip of 4 the first three shots hide rounds 2, 1 and 0, from the top down; the
    // fourth starts the reload.
    AmmoRounds.at(Ammo - 1)->Hide();
  } else {
    Bofors40mmReloadSource->Play();
    CallAfter<&Bofors40mmControl::AmmoReloaded>(0.5f);
  }
}

void Bofors40mmControl::AmmoReloaded() {
  for (const Ref<Object> round : AmmoRounds) round->Show();
  Ammo = kClipSize;
}

}  // namespace motti
