// The judge of the battle. Every second it weighs the dead and the strongholds of the active sector, shows the result
// on a bar, and gives its one verdict when that passes a threshold or the enemy holds nothing more.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class WinManager final : public Component {
 public:
  void UpdateWinLooseBar();
  void WinConditionCheck();
  // Both take the player's side.
  void Victory(Side side);
  void Loss(Side side);

  float& StrongholdCount(Side side) { return BySide(side, StrongholdCountCSA, StrongholdCountUnion); }

  Ref<Slider> WinLooseBar;
  float TroopWinValue = 0;
  float StrongholdWinValue = 0;
  float WinValue = 0;  // 0..1; high favours the Soviet side
  float MinValue = 0.25f;
  float MaxValue = 0.75f;
  bool SectorWon = false;  // decided, either way
  float StrongholdCountCSA = 0;
  float StrongholdCountUnion = 0;

 private:
  void Started() override;
  Loop MainTimer();
  void GiveVerdict(Side side, bool victory);
  void WinLossScreenOn(Side side);
};

}  // namespace motti
