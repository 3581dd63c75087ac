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
};

}  // namespace motti
