/*
 * Counts down hit points and swaps the model as they fall, and runs a separate course for fire.
 * State tells both which model is on show, so it must change together with the models.
 */
#include "economy/buildings/destruction_control.h"

#include "platform/audio/speaker.h"

namespace motti {

namespace {

constexpr float kDamagePerHit = 40;
constexpr float kCollapseShare = 0.6f;  // of the fire's duration

}  // namespace

void DestructionControl::UpdateHP() {
  HP -= kDamagePerHit;
  // One hit moves one stage at most. With limits of 80 and 40, a building at 100 turns light at 60
  // and heavy at 20; one that drops straight to 10 turns light and needs another hit to turn
  // heavy.
  if (State == DamageState::kIntact && HP <= LightDmgHP && LightDmgPrefab) {
    SetLightDmgState();
  } else if (State == DamageState::kLight && HP <= HeavyDmgHP && HeavyDmgPrefab) {
    SetHeavyDmgState();
  }
}

void DestructionControl::SetLightDmgState() {
  State = DamageState::kLight;
  DisableOriginalObjects();
  SpawnObjectLightDmg = SpawnUnder(Self(), random::Unit() > 0.5f ? LightDmgPrefab : LightDmgAltPrefab);
  if (AudioToStop) AudioToStop->Stop();
}

void DestructionControl::SetHeavyDmgState() {
  State = DamageState::kHeavy;
  if (SpawnObjectLightDmg) SpawnObjectLightDmg->Hide();
  SpawnObjectHeavyDmg = SpawnUnder(Self(), HeavyDmgPrefab);
}

void DestructionControl::DisableOriginalObjects() {
  for (const Ref<Object>& part : OriginalObjects) part->Hide();
}

void DestructionControl::FireStart() {
  // A second start would schedule a second collapse.
  if (FireStarted) return;
  if (FirePrefab) Fire = Spawn(FirePrefab, Position());
  const auto duration = static_cast<float>(FireDuration);
  // A fire of 100 seconds brings the building down at 60 and burns on over the heap until 100.
  CallAfter<&DestructionControl::CollapseByFire>(duration * kCollapseShare);
  CallAfter<&DestructionControl::FireEnd>(duration);
  FireStarted = true;
}

void DestructionControl::CollapseByFire() {
  if (State == DamageState::kIntact) {
    DisableOriginalObjects();
  } else {
    (State == DamageState::kHeavy ? SpawnObjectHeavyDmg : SpawnObjectLightDmg)->Destroy();
  }
  SpawnObjectFireDmg = Spawn(FireDmgPrefab, Position());
}

void DestructionControl::FireEnd() {
  if (Fire) Fire->Destroy();
}

}  // namespace motti
