// An officer's eyes: a trigger sphere, on for one step at a time, that collects enemies and claims free posts on guns.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CrewedWeapon;
class OfficerAI;

class OfficerDetect final : public Component {
 public:
  Ref<OfficerAI> FromOfficerAI;

 private:
  void Entered(Object& other) override;
  void ClaimPost(Object& other);
  void JoinCrew(CrewedWeapon& weapon);
  void JoinOrCapture(CrewedWeapon& weapon);
  void ManMachineGun(CrewedWeapon& gun);
};

}  // namespace motti
