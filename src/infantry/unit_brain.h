// What the brains of soldiers, officers and riders have in common: a side, a list of enemies and a place to go.
#pragma once

#include <memory>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

// A formation hands its own list to its men, who keep sharing it after the formation has gone.
using SharedTargets = std::shared_ptr<List<Ref<Object>>>;

class UnitBrain : public Component {
 public:
  // What a target scan starts from, and the value it gives to the player and to the dead.
  static constexpr float kUnratedTarget = 1000;

  // Adds him to his side's forces in that sector.
  void CountIn(int sector) const;
  // What every death does: he leaves the player's recruits and his stronghold, and is counted out of his side's forces.
  void LeaveCommand();
  void LeaveStronghold();
  void CountLoss() const;
  // He senses and decides no more.
  void Retire();

  Side Faction = Side::kNone;
  bool CommandedByPlayer = false;
  Ref<Object> SoldierDetect;  // the child that collects enemies
  Ref<Object> DisplayText;    // the floating name

  // Metres from the player beyond which he is switched off, out of sight and in sight.
  float DisableRange = 0;
  float DisableRangeVisible = 0;

  Vec3 Waypoint = kZero;
  Vec3 RetreatPostion = kZero;
  float DistanceToObjectiveSqr = 0;
  bool StrongholdNear = false;
  Ref<Object> Stronghold;

  SharedTargets Targets = std::make_shared<List<Ref<Object>>>();
  List<Ref<Object>> TargetsToRemove;
  Ref<Object> TargetMain;
  float TargetDistance = kUnratedTarget;  // squared metres
  bool LineOfSight = false;               // from the last ray that met anything

  Ref<Object> MusketProjectile;  // the last bullet fired

 protected:
  struct Sidearm {
    const Template* Bullet;
    Ref<Object> Pistol;
    Ref<Speaker> Report;
    Ref<Speaker> Voice;
    Ref<Object> Smoke;
    Ref<Object> Flash;
    Ref<Object> Cloud;
  };

  virtual void RaycastTargetLineOfSight() = 0;
  virtual void AttackTarget() = 0;

  // Puts `Waypoint` near his side's objective, and tells whether that is far enough from `from` to set out for.
  bool HeadForObjective(Vec3 from);
  bool IsObjectiveInRegion(bool louisiana) const;
  // Sets `LineOfSight` to whether the ray meets an enemy on foot, the player, or a thing with one of those tags.
  void Look(Vec3 eye, Vec3 point, float reach, std::initializer_list<Tag> also = {});

  // The scan of officers and riders: attacks each man he sees in turn, and forgets the dead and those beyond `range`.
  void ScanMen(float range);
  void Discharge(const Sidearm& sidearm, float spread);

 private:
  void ConsiderMan(Ref<Object> target, float distance_squared);
  void PistolSmokeParticleOff(Ref<Object> smoke, Ref<Speaker> voice);
  void PistolParticleOff(Ref<Object> effect);
};

}  // namespace motti
