// A field howitzer, an anti-tank gun, an anti-aircraft gun or the towed rocket launcher.
#pragma once

#include "artillery/guns/gun.h"
#include "platform/core/core.h"

namespace motti {

class Bofors40mmControl;
class CannonAI;

enum class CannonKind {
  kLightHowitzer = 1,  // or the anti-tank gun
  kMediumHowitzer = 2,
  kLightAntiAircraft = 3,
  kHeavyAntiAircraft = 4,
  kRocketLauncher = 5,
};

class CannonControl final : public Gun {
 public:
  void FireShot(float fusetime) override;
  // One rocket of a launcher's salvo.
  void FireRocket();
  FireControl& Brain() const override;
  bool HasFuseSetter() const override { return CannonType == CannonKind::kHeavyAntiAircraft; }
  void PlayReport() const override;
  bool IsAntiAircraft() const {
    return CannonType == CannonKind::kLightAntiAircraft || CannonType == CannonKind::kHeavyAntiAircraft;
  }

  Ref<CannonAI> FromCannonAI;
  CannonKind CannonType = CannonKind::kLightHowitzer;
  bool AntiTankGun = false;                            // only its name differs
  const Template* Wurfgranate41NebelPrefab = nullptr;  // the launcher's smoke rocket
  Ref<Bofors40mmControl> RefBofors40mmControl;
  Ref<Object> HorizRotator;  // the top of the heavy anti-aircraft gun

 private:
  Handling GetHandling() const override;
  float ShellCharge() const override;
  float WheelSpeed() const override;
  void TurnTo(const Object& target) override;
};

}  // namespace motti
