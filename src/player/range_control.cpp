/*
 * Shows a training range's panel and marker while the player is inside its area. Entered and Left
 * feed SetPlayerNear, which starts and stops MainTimer, and the timer copies the hit count from
 * BootCampManager into the caption.
 */
#include "player/range_control.h"

#include "common/tags.h"
#include "platform/ui/widgets.h"
#include "player/boot_camp_manager.h"
#include "shell/captions.h"
#include "shell/game_main_ui.h"

namespace motti {

void RangeControl::Entered(Object& other) {
  if (other.HasTag(tags::kPlayer)) SetPlayerNear(true);
}

void RangeControl::Left(Object& other) {
  if (other.HasTag(tags::kPlayer)) SetPlayerNear(false);
}

void RangeControl::SetPlayerNear(bool near) {
  // A repeated entry changes nothing, so it does not start the timer a second time.
  if (std::exchange(PlayerNear, near) == near) return;
  const GameMainUI& hud = *GameMainUI::Instance;
  (kind_ == Kind::kShooting ? hud.ShootingRangeUI : hud.ArtilleryRangeUI)->SetShown(near);
  TargetDummyMarker->SetShown(near);
  near ? StartLoop<&RangeControl::MainTimer>() : StopLoop<&RangeControl::MainTimer>();
}

Loop RangeControl::MainTimer() {
  const bool shooting = kind_ == Kind::kShooting;
  while (true) {
    // The first count appears a quarter of a second after he enters.
    co_await Seconds(0.25f);
    const GameMainUI& hud = *GameMainUI::Instance;
    const BootCampManager& camp = *BootCampManager::Instance;
    const int hits = shooting ? camp.ShootingRangeTargetsHit : camp.ArtilleryRangeTargetsHit;
    SetCaption(*(shooting ? hud.TargetsHit : hud.ArtilleryTargetsHit),
               {"Targets Hit: {}/ 4", "Попадания: {}/ 4", "Blancos: {}/ 4", "Treffer: {}/ 4", "Osumat: {}/ 4"}, hits);
  }
}

}  // namespace motti
