// What every gun, machine gun, mortar and rocket stand has: a side, two posts for its crew, and the player's hands.
// Get<CrewedWeapon>() finds whichever kind an object carries.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

enum class CrewPost { kArtillerist, kGunner };

class CrewedWeapon : public Component {
 public:
  bool IsCrewed() const { return CrewArtillerist || CrewGunner; }
  // Only then does its crew aim and fire it.
  bool IsLeftToCrew() const { return IsCrewed() && !PlayerOperating && !PlayerMoving; }

  Ref<Object>& CrewAt(CrewPost post) { return post == CrewPost::kGunner ? CrewGunner : CrewArtillerist; }
  // Gives the man the post, and returns where he is to stand.
  Ref<Object> TakePost(CrewPost post, Object& man);
  // Frees the post that he holds, if any.
  void LeavePost(Object& man);

  Side Faction = Side::kNone;
  bool PlayerOperating = false;
  bool PlayerMoving = false;  // he pushes it along
  Ref<Object> CrewPosArtillerist;
  Ref<Object> CrewPosGunner;
  Ref<Object> CrewArtillerist;
  Ref<Object> CrewGunner;

 protected:
  // The angles, in degrees, between which the player may pitch a barrel.
  struct PitchBand {
    float Up;
    float Down;
  };

  void StandAheadOfPlayer();
  void Traverse(float degrees);
  // The new pitch. Outside the band it only changes back towards it.
  static float PitchWithin(PitchBand band, float pitch, float change);
};

}  // namespace motti
