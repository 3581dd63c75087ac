// The brain of a gun or a rocket stand. Its detector collects targets in short pulses; every round of its loop picks
// one, lays the weapon and fires. It also times the player's reload.
#pragma once

#include "platform/core/core.h"

namespace motti {

class AimedWeapon;
class CannonControl;
class Gun42PounderControl;
class SoldierMotor;

class FireControl : public Component {
 public:
  static constexpr float kFarAway = 1000;  // the distance of no target

  // How a gun's shell carries over level ground: the range at which its barrel lies level, and the degrees of
  // elevation it needs for each metre beyond, which are drawn afresh for every shot.
  struct Ballistics {
    float PointBlank;
    float MinDegreesPerMetre;
    float MaxDegreesPerMetre;
  };
  static constexpr Ballistics kFieldShell{
      .PointBlank = 200, .MinDegreesPerMetre = 0.012f, .MaxDegreesPerMetre = 0.015f};

  Loop PlayerReloadTimer();

  Ref<Object> Detection;
  Ref<Object> TargetMain;
  List<Ref<Object>> Targets;
  List<Ref<Object>> TargetsToRemove;
  // What kinds of target have been seen. They outlast the analysis that set them.
  Ref<SoldierMotor> TargetSoldierMotor;
  Ref<CannonControl> TargetCannonControl;
  Ref<Gun42PounderControl> TargetGun42PounderControl;
  float MaxTargetDistance = 500;
  float TargetDistance = kFarAway;
  float BarrelElevation = 0;  // a pitch: negative is up
  float HeightDif = 0;        // above the target
  int FixedFrameCount = 0;    // steps since the last pulse
  float ReloadMin = 8;        // the player's reload, in seconds
  float ReloadMax = 10;
  Ref<Speaker> CannonAudioSource;
  Ref<Object> TargetMarkPos;  // stands in as the target at an artillery mark

 protected:
  static constexpr float kShotDelay = 1;

  void Started() override;

  virtual AimedWeapon& Weapon() const = 0;
  virtual float RoundWait() const;
  virtual void BeginRound();
  virtual void AdjustBarrelElevation() = 0;
  virtual void FireCannon() = 0;

  // The steps of an analysis.
  virtual void PickTarget();
  void PickAtRandom();
  // Notes what kind of thing it is, and tells whether that is one to shoot at.
  virtual bool NoteKind(Object& target, bool dead_too);
  virtual bool HasValidKind() const;
  virtual bool IsWorthAShot(Object& target) const;
  virtual void Engage();

  void DetectTargets();
  void FireAtMark(Vec3 mark);
  void LayAndFire(float delay);
  void ForgetGunKinds();
  Ref<Object> RandomTarget() const;
  float DistanceTo(const Object& target) const { return Distance(Position(), target.Position()); }
  // Works out the elevation that drops a shell on the target.
  void ReckonElevation(const Ballistics& shell = kFieldShell);
  // Lays the barrel at that elevation, give or take `spread` degrees both ways.
  void LayBarrel(float spread);

 private:
  void Step() override;
  Loop MainTimer();
  void DisableDetection();
  void TargetAnalysis();
  void PickNearest();
  void AttackTarget();
};

}  // namespace motti
