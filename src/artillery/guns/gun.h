// A gun with a barrel, light or heavy. It fires what it is loaded with, follows the sticks while the player holds it,
// and rolls ahead of him while he pushes it.
#pragma once

#include <array>

#include "artillery/aimed_weapon.h"
#include "artillery/rounds/shell_type.h"
#include "platform/core/core.h"

namespace motti {

class RotatorGeneric;

class Gun : public AimedWeapon {
 public:
  // Fires whatever the state of the crew.
  void FireShot(float fusetime) override;
  // Whether its panel lets the player set a fuse.
  virtual bool HasFuseSetter() const = 0;
  // The sound of a shot, which is up to whoever fires it.
  virtual void PlayReport() const;
  void SetWheelsTurning(bool turning);

  ShellType ProjectileType = ShellType::kShell;
  const Template* CannonShotPrefab = nullptr;
  const Template* CannonCanisterShotPrefab = nullptr;
  std::array<Ref<Object>, 4> ProjectileCanister;  // the balls fired last
  Ref<RotatorGeneric> FromRotatorGeneric;         // the wheels; both may be absent
  Ref<RotatorGeneric> FromRotatorGeneric2;
  Ref<Camera> ArtillerySightCamera;

 protected:
  // How it answers the sticks, in degrees a second.
  struct Handling {
    float Traverse;
    float Elevate;
    PitchBand Band;
  };

  virtual Handling GetHandling() const = 0;
  virtual float ShellCharge() const = 0;
  virtual float WheelSpeed() const;
  Object& SpawnAtMuzzle(const Template* round) const;

  void Frame() override;

 private:
  void FireRound(float fusetime);
  void FireCanisterBalls();
  void FollowSticks();
};

}  // namespace motti
