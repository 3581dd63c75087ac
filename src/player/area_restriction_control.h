// A volume that keeps the player on the battlefield: he is warned, and shelled if he has not returned in ten seconds.
#pragma once

#include "platform/core/core.h"

namespace motti {

class AreaRestrictionControl final : public Component {
 public:
  bool RestrictInside = false;    // the inside is forbidden, rather than the outside
  bool RestrictAirspace = false;  // leaving is watched also while he flies
  const Template* ShellPrefab = nullptr;

  bool PlayerinRestrictedArea = false;
  bool NotFirstTimeEntering = false;
  Ref<Object> AirplaneBomb;  // the shell dropped last

 private:
  void Entered(Object& other) override;
  void Left(Object& other) override;

  void PlayerEnterRestrictedArea();
  void PlayerLeaveRestrictedArea();
  void CheckIfPlayerFailedToReturn();
  void DropShell(float height);
  void EnemyArtilleryShellSpawn();
  void EnemyFlakShellSpawn();
  void ExplodeFlakShell();
  void EnsurePlayerDied();
};

}  // namespace motti
