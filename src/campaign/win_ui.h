// The screens of the verdict: the battle's statistics, the medal with its rewards, and the ways to go on.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class WinUI final : public Singleton<WinUI> {
 public:
  // What a player of one side is shown.
  struct Screens {
    Ref<Object> WinLossScreen;
    Ref<Object> VictoryScreen;
    Ref<Object> LossScreen;
    Ref<Text> InfantryLosses;
    Ref<Text> ArtilleryLosses;
    Ref<Text> CavalryLosses;
    Ref<Text> InfantryKills;
    Ref<Text> ArtilleryKills;
    Ref<Text> CavalryKills;
    Ref<Object> MedalGold;
    Ref<Object> MedalSilver;
    Ref<Object> MedalBronze;
  };

  // A loss brings a medal too, but only a victory is stored as one.
  void UpdateWinStats(bool victory);
  void NewSectorButtonCLick();
  void RetryButtonCLick();
  void KeepPlayingButtonCLick();

  Screens& ScreensOf(Side side) { return BySide(side, ScreensCSA, ScreensUnion); }

  Screens ScreensCSA;
  Screens ScreensUnion;
};

}  // namespace motti
