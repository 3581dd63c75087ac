// The brain of a man on foot, whether it is a SoldierAI or an OfficerAI. Reach it through SoldierMotor::Brain().
#pragma once

#include "infantry/unit_brain.h"
#include "platform/core/core.h"

namespace motti {

class SoldierCTRL;
class SoldierMotor;

class FootBrain : public UnitBrain {
 public:
  // Sends him to `CannonCrewPos` as a gun crew man, if he has a post.
  void ArtilleristOperate();
  // Frees the gun's post that he holds, if any.
  void LeavePost();
  // Takes the lowest free slot of the formation, unless it is full.
  virtual void MoveToFormtion(Object& formation);
  // The child that senses for him, which the distance switch hides and shows.
  virtual Ref<Object> Detector() const { return SoldierDetect; }

  Ref<SoldierMotor> FromSoldierMotor;
  Ref<SoldierCTRL> FromSoldierCTRL;
  bool Soviet = false;    // agrees with `Faction` and with his tag
  bool Defender = false;  // never marches on his side's objective
  Ref<Object> CannonCrewPos;
  Ref<Object> DisplayStateText;  // "!" in panic, "*" when freezing

  // The detector is on for one step in every `FramesBeforeTargetDetect`.
  int FixedFrameCount = 0;
  int FramesBeforeTargetDetect;

 protected:
  explicit FootBrain(int steps_between_pulses) : FramesBeforeTargetDetect(steps_between_pulses) {}

  void PulseDetector();
  // Switches him off if he is far from the player.
  void DisableByPlayerRange();
  void DisableSoldierImplement();
};

}  // namespace motti
