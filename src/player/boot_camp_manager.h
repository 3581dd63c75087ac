// Counts the training targets that the player hits. The boot camps and their map markers are hidden at the start.
#pragma once

#include "platform/core/core.h"

namespace motti {

class BootCampManager final : public Singleton<BootCampManager> {
 public:
  void DisableShootingRange();
  void DisableArtilleryRange();

  int ShootingRangeTargetsHit = 0;
  int ArtilleryRangeTargetsHit = 0;
  bool ShootingRangeCompleted = false;
  bool ArtilleryRangeCompleted = false;

  // Each may be absent.
  Ref<Object> BootCampCSA;
  Ref<Object> BootCampUSA;
  Ref<Object> CSAShootingRangeMarker;
  Ref<Object> CSAArtilleryRangeMarker;
  Ref<Object> UnionShootingRangeMarker;
  Ref<Object> UnionArtilleryRangeMarker;

 private:
  void Started() override;
};

}  // namespace motti
