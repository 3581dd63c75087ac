/*
 * Runs a loop that recomputes WinValue from casualties and strongholds, then tests it for the
 * player's side. UpdateWinLooseBar has to run before WinConditionCheck, which reads the value it
 * leaves behind. Victory and Loss both end in GiveVerdict, where SectorWon lets a single verdict
 * through and also stops the scoring.
 */
#include "campaign/win_manager.h"

#include "campaign/stronghold_manager.h"
#include "campaign/win_ui.h"
#include "platform/ui/widgets.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"
#include "shell/war_manager.h"

namespace motti {

// With no strongholds at all the value is NaN, which reaches neither threshold.
void WinManager::UpdateWinLooseBar() {
  WarManager& war = *WarManager::Instance;
  const float finnish_dead = WarManager::In(war.ConfederateSectorDeaths, war.ActiveSector);
  const float soviet_dead = WarManager::In(war.UnionSectorDeaths, war.ActiveSector);
  // Starts at 50 / 100 = 0.5, and the constants damp the first losses: 10 Finnish dead give 60 /
  // 110, about 0.55.
  TroopWinValue = (finnish_dead + 50) / (finnish_dead + 100 + soviet_dead);

  for (const Side side : kBothSides)
    StrongholdCount(side) = StrongholdManager::Instance->Strongholds(side, war.ActiveSector).Count();
  StrongholdWinValue = Clamp01(StrongholdCountUnion / (StrongholdCountUnion + StrongholdCountCSA));
  // With even losses, holding every stronghold is just enough: (0.5 + 1) / 2 = 0.75, the default
  // MaxValue.
  WinValue = (TroopWinValue + StrongholdWinValue) / 2;
  WinLooseBar->SetValue(WinValue);
}

void WinManager::WinConditionCheck() {
  const Side side = PlayerSide();
  const int sector = WarManager::Instance->ActiveSector;
  const auto is_winning = [this](Side army) {
    return army == Side::kSoviet ? WinValue >= MaxValue : WinValue <= MinValue;
  };
  // Can win where the bar does not: a Soviet player with 300 dead against none has (0.125 + 1) / 2
  // = 0.56, yet wins once the Finns hold nothing.
  const bool enemy_routed =
      sector <= sectors::kAirWar && StrongholdManager::Instance->Strongholds(EnemyOf(side), sector).IsEmpty();
  if (is_winning(EnemyOf(side)) && !is_winning(side)) {
    Loss(side);
  } else if (is_winning(side) || enemy_routed) {
    Victory(side);
  }
}

void WinManager::Victory(Side side) { GiveVerdict(side, true); }

void WinManager::Loss(Side side) { GiveVerdict(side, false); }

void WinManager::Started() {
  StartLoop<&WinManager::MainTimer>();
  WinLooseBar->Min = MinValue;
  WinLooseBar->Max = MaxValue;
  // The middle between Min and Max, so those are set first.
  WinLooseBar->SetNormalised(0.5f);
}

Loop WinManager::MainTimer() {
  while (true) {
    co_await Seconds(1);
    if (SectorWon || !sectors::IsValid(WarManager::Instance->ActiveSector)) continue;
    UpdateWinLooseBar();
    WinConditionCheck();
  }
}

void WinManager::GiveVerdict(Side side, bool victory) {
  // UpdateWinStats adds random rewards to the career, so a second pass would pay them twice.
  if (std::exchange(SectorWon, true)) return;
  WinUI::Instance->UpdateWinStats(victory);
  const WinUI::Screens& screens = WinUI::Instance->ScreensOf(side);
  (victory ? screens.VictoryScreen : screens.LossScreen)->Show();
  CallAfter<&WinManager::WinLossScreenOn>(1, side);
  GameMainUI::Instance->GameUI->Hide();
  const SoundClips& clips = *SoundClips::Instance;
  SoundSources2D::Instance->PlaySound(victory ? clips.BugleRallyByPlatoon : clips.BugleInRetreat, 0.7f);
}

void WinManager::WinLossScreenOn(Side side) { WinUI::Instance->ScreensOf(side).WinLossScreen->Show(); }

}  // namespace motti
