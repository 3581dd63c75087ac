// A rider's body, a child of his horse. It steers and drives the horse according to `Opmode`, and handles his two
// ends: death in the saddle, and going on as a foot soldier when the horse is killed.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CavalryAI;
class FormationMotor;
class HorseControl;

enum class CavalryOpmode {
  kIdle = 0,    // ambles, or keeps up with his flag bearer
  kFollow = 1,  // the player, or back to dry land
  kAttack = 2,
  kAdvance = 3,
};

class CavalryMotor final : public Component {
 public:
  // These set `Opmode` to their number. 2 and 3 also turn the horse at once.
  void Opmode0();
  void Opmode1();
  void Opmode2();
  void Opmode3();

  void Jump();
  // A null line is silence.
  void Shout(const Clip* line);
  // Does nothing to a dead man.
  void SoldierDeath();
  // Replaces him by a foot soldier with the same health.
  void HorseDeadOfficerSpawn();

  Ref<CavalryAI> FromCavalryAI;
  Ref<HorseControl> FromHorseControl;
  Ref<FormationMotor> FromFormationMotor;

  int Sector = 0;
  bool InLouisiana = false;  // he only rides to objectives whose region flag is the same
  bool InFormation = false;
  bool FlagBearer = false;
  Ref<Object> CavalryFlagBearerToFollow;
  const Template* InfantryPrefab = nullptr;
  Ref<Object> InfantryReplacement;

  CavalryOpmode Opmode = CavalryOpmode::kIdle;
  bool Dead = false;  // also once his horse is
  bool Aiming = false;
  bool SaberAttack = false;
  bool Swimming = false;
  bool ReturningToDryLand = false;
  Vec3 LastDryPosition = kZero;
  float DistanceToPlayerSqr = 0;  // or to `LastDryPosition`, while he returns there
  float DistanceToCavalryFlagbearerSqr = 0;

  // His parts.
  Ref<Animator> HumanAnimator;
  Ref<Body> HumanRigidBody;
  Ref<ModelView> SoldierSkinnedMesh;  // tells whether he is in sight
  Ref<Object> Pistol;
  Ref<Object> PistolFireSmoke;
  Ref<Object> PistolFireParticles;
  Ref<Object> PistolSmokeCloudParticles;
  Ref<Speaker> MainAudioSource;  // his voice
  Ref<Speaker> PistolAudioSource;

 private:
  void Started() override;
  void Step() override;

  void SoundHooves();
  void UpdateOpmode0();
  void UpdateOpmode1();
  void UpdateOpmode2();
  void UpdateOpmode3();
  bool IsTurnDue(int steps);
  void TurnHorseTo(Vec3 point);
  void Spur(float force);

  void LeaveRanks();
  void SpawnInfantry();
  void DisablePhysics();
  void DestroyDelay();
  void DestroyCorpseIfInvisible();

  int steps_since_turn_ = 0;
};

}  // namespace motti
