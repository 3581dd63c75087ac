/*
 * Pays experience for deeds in battle, draws for a skill to raise or lower, and turns experience
 * into ranks. Rewards add to Xp first, so that a RankIncreaseCheck after them sees the new sum; a
 * promotion sets the name and squad limit, shows its headlines and saves. Beside this a loop runs
 * every ten seconds, which caps skills and makes the player a traitor for a while when Patriotism
 * has sunk too low. Later steps are queued with CallAfter and work on the state as it is when they
 * run.
 */
#include "player/skill_manager.h"

#include "common/sectors.h"
#include "infantry/soldier_manager.h"
#include "platform/ui/widgets.h"
#include "player/skill_draw.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/messages.h"
#include "shell/quick_text_ui.h"
#include "shell/save_manager.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"

namespace motti {
namespace {

// A rank holds from FromXp up to, but not including, BelowXp: 149 points make rank 1, 150 make
// rank 2.
struct RankRow {
  float FromXp, BelowXp;  // both 0: it cannot be earned
  int SquadLimit;
  std::string_view English, PilotEnglish, Russian, PilotRussian;
};

// A row's index is its rank number, so a row put in between renumbers those after it.
constexpr RankRow kRanks[] = {
    {0, 50, 0, "Corporal", "Pilot", "Капрал", "Пилот"},
    {50, 150, 6, "Sergeant", "Pilot", "Сержант", "Пилот ранг I"},
    {150, 300, 12, "2. Lieutenant", "Airforce 2. Lieutenant", "2. лейтенант", "Пилот ранг II"},
    {300, 600, 24, "1. Lieutenant", "Airforce 1. Lieutenant", "1. лейтенант", "Пилот ранг III"},
    {600, 1200, 24, "Captain", "Airforce Captain", "капитан", "Пилот ранг IV"},
    {1200, 2400, 24, "Major", "Airforce Major", "Главный", "Пилот ранг V"},
    {2400, 4800, 24, "Lieutenant Colonel", "Airforce Lieutenant Colonel", "подполковник", "Пилот ранг VI"},
    {9600, 19200, 24, "Colonel", "Airforce Colonel", "Полковник", "Пилот ранг VII"},
    {19200, 38400, 24, "Brigadier General", "Airforce Brigadier General", "бригадный генерал", "Пилот VIII"},
    {0, 0, 24, "Major General", "Airforce Major General", "Генерал майор", "Пилот ранг IX"},
    {0, 0, 24, "Lieutenant General", "Airforce Lieutenant General", "генерал-лейтенант", "Пилот ранг X"},
    {0, 0, 24, "General", "Airforce General", "Генеральная", "Пилот ранг XI"},
};
constexpr int kRankCount = std::ssize(kRanks);
constexpr float kAnnouncementDelay = 9;

// Must stand last in a list: it wins without a draw, so nothing after it would be reached.
constexpr SkillDraw kElseReputation{&SkillManager::Reputation, kOtherwise, "Reputation+", "репутации+"};

// Flips the side, so a second call undoes the first. PlayerIsTraitor keeps the calls in pairs.
void PatriotismChangeFaction() { GameManager::Instance->UnionFaction = !GameManager::Instance->UnionFaction; }

}  // namespace

// A rank outside the range leaves the name and the squad limit as they were.
void SkillManager::UpdateRank() {
  // The menu offers one rank more than there are names.
  if (Rank < 0 || Rank > kRankCount) return;
  // Rank 12 gets the last row, 11.
  const RankRow& row = kRanks[std::min(Rank, kRankCount - 1)];
  const bool pilot = GameManager::Instance->ArmyBranchType == ArmyBranch::kAirForce;
  RankName = pilot ? InPlayerLanguage(row.PilotEnglish, row.PilotRussian) : InPlayerLanguage(row.English, row.Russian);
  SoldierManager::Instance->MaxSoldierCommanded = row.SquadLimit;
}

// Takes any number, where UpdateRank refuses some: -1 reads as rank 0.
std::string SkillManager::NameOfRank(int rank, bool pilot) {
  const RankRow& row = kRanks[std::clamp(rank, 0, kRankCount - 1)];
  const std::string_view english = pilot ? row.PilotEnglish : row.English;
  return InPlayerLanguage(english, pilot ? row.PilotRussian : row.Russian);
}

void SkillManager::RankIncreaseCheck() {
  for (int rank = 0; rank < kRankCount; ++rank) {
    // A row with both bounds 0 cannot match, as no number is at least 0 and also below 0. If no
    // row matches, NewRank keeps its earlier value.
    if (Xp >= kRanks[rank].FromXp && Xp < kRanks[rank].BelowXp) NewRank = rank;
  }
  // Experience never demotes. A player who starts at rank 3 without points gets NewRank 0 here and
  // keeps his rank until 600 points earn him rank 4.
  if (NewRank <= Rank) return;
  Rank = NewRank;
  // Sets the RankName that the delayed headline reads four seconds later.
  UpdateRank();
  GameManager::Instance->TopRank = std::max(GameManager::Instance->TopRank, Rank);
  ShowHeadline("Congratulations! \n You've been promoted!", "Поздравляю! \n Вы были повышены!");
  SoundSources2D::Instance->PlayBugleSound(SoundClips::Instance->BugleAttention, 0.25f);
  CallAfter<&SkillManager::NewRankNameDelayed>(4);
}

void SkillManager::MusketSkillGain() { CallAfter<&SkillManager::MusketSkillGainDelayed>(1); }

void SkillManager::MusketNegativeSkillGain() { CallAfter<&SkillManager::MusketNegativeSkillGainDelayed>(1); }

void SkillManager::HighRankOfficerMusketSkillGainDelayed() {
  Xp += 50;
  DrawSkillGain({kElseReputation});
  RankIncreaseCheck();
}

void SkillManager::MusketCommandSKillGain() { RewardCommand(2); }

void SkillManager::OfficerSaberCommandSkillGain() { RewardCommand(4); }

void SkillManager::CannonCapturedSkillGain() {
  Xp += 40;
  // With the base chance of 0.25, Leadership wins at 1.5 * 0.25 = 0.375, Patriotism at 0.375 of
  // the remaining 0.625, about 0.23, and Reputation takes the rest, about 0.39.
  DrawSkillGain({{&SkillManager::Leadership, 1.5f, "Leadership+", "руководство+"},
                 {&SkillManager::Patriotism, 1.5f, "Patriotism skill+", "патриотизм skill+"},
                 kElseReputation});
  RankIncreaseCheck();
}

void SkillManager::ShipDestroyedSkillGain() {
  Xp += 100;
  DrawSkillGain({{&SkillManager::AirCombat, 0.5f, "Naval Combat skill+"},
                 {&SkillManager::Tactics, 0.25f, "Naval Tactics skill+"},
                 {&SkillManager::Reputation, kOtherwise, "Reputation+"}});
  RankIncreaseCheck();
}

void SkillManager::ShipDestroyedNegativeSkillGain() {
  DrawSkillLoss(
      {{&SkillManager::Reputation, 1.5f, "Reputation-"}, {&SkillManager::Patriotism, kOtherwise, "Patriotism-"}});
  RankIncreaseCheck();
}

void SkillManager::UnlockOfficerWeapons() {
  // The button works at once. The headline follows after nine seconds, and four seconds later
  // SectorUnlockDisplay opens a sector without a message.
  GameMainUI::Instance->OfficerWeaponsButton->Enable();
  CallAfter<&SkillManager::DisplayNewWeapons>(kAnnouncementDelay);
}

void SkillManager::UnlockRepeater() {
  GameMainUI::Instance->RepeaterButton->Enable();
  CallAfter<&SkillManager::DisplayRepeater>(kAnnouncementDelay);
}

void SkillManager::UnlockSniper() {
  GameMainUI::Instance->SniperButton->Enable();
  CallAfter<&SkillManager::DisplaySniper>(kAnnouncementDelay);
}

void SkillManager::ResetPatriotism() { Patriotism = 0; }

void SkillManager::PatriotismChangeFactionBack() {
  // The flag is cleared as it is read, so if both the delayed call and Removed come here, the side
  // is flipped back once.
  if (std::exchange(GameManager::Instance->PlayerIsTraitor, false)) PatriotismChangeFaction();
}

void SkillManager::Started() {
  Rank = GameManager::Instance->RankDebug;
  UpdateRank();
  if (Rank > 1) UnlockOfficerWeapons();
  StartLoop<&SkillManager::MainTimer>();
}

// Treason must not follow him into the next battle.
void SkillManager::Removed() {
  // The game manager may already be gone when this object is removed.
  if (GameManager::Instance) PatriotismChangeFactionBack();
}

Loop SkillManager::MainTimer() {
  while (true) {
    // The wait comes first, so a skill may stand above its cap, or Patriotism below -2, for up to
    // ten seconds.
    co_await Seconds(10);
    CapAllSkill();
    PatriotismUpdate();
  }
}

void SkillManager::CapAllSkill() {
  // Bounded from above alone, so that Patriotism can still sink far enough for treason.
  for (float* skill : {&Musket, &Revolver, &Reload, &Saber, &Artillery, &Aim, &RidingSpeed, &HorseControl, &Flying,
                       &AirCombat, &GroundAttack, &Reputation, &Patriotism, &Leadership}) {
    *skill = std::min(*skill, MaxSkillCap);
  }
}

void SkillManager::PatriotismUpdate() {
  // With a SkillGain of 1 the third loss from 0 reaches -3 and turns him; at exactly -2 he stays
  // loyal. Turning a traitor again would flip him back to his own side.
  if (GameManager::Instance->PlayerIsTraitor || Patriotism >= -2) return;
  GameManager::Instance->PlayerIsTraitor = true;
  PatriotismChangeFaction();
  CallAfter<&SkillManager::PatriotismChangeFactionBack>(30);
  // Otherwise he would turn again at the first pass after his return, with Patriotism still below
  // -2.
  ResetPatriotism();
  QuickTextUI::Instance->SetColorText("Traitor!");
}

void SkillManager::RewardCommand(float xp) {
  Xp += xp;
  // Neither draw is certain. At the base chance of 0.25 Leadership wins at 0.125 and Reputation at
  // 0.0625 of the remainder, so about 82 calls in 100 change no skill.
  DrawSkillGain({{&SkillManager::Leadership, 0.5f, "Leadership+", "руководство+"},
                 {&SkillManager::Reputation, 0.25f, "Reputation+", "репутации+"}});
}

void SkillManager::MusketSkillGainDelayed() {
  Xp += 10;
  DrawSkillGain({{&SkillManager::Musket, 1.5f, "Rifle skill+", "Винтовка умение+"},
                 {&SkillManager::Aim, 1.5f, "Aim skill+", "Целиться навык+"},
                 {&SkillManager::Patriotism, 1.5f, "Patriotism+", "патриотизм+"},
                 kElseReputation});
  RankIncreaseCheck();
}

void SkillManager::MusketNegativeSkillGainDelayed() {
  // Odds are multiplied by SkillGainFraction, so dividing by it first gives one half whatever the
  // fraction is: 0.5 / 0.25 = 2, and 2 * 0.25 = 0.5.
  const float even_odds = 0.5f / SkillGainFraction;
  DrawSkillLoss({{&SkillManager::Reputation, even_odds, "Reputation-", "репутации-"},
                 {&SkillManager::Patriotism, kOtherwise, "Patriotism-", "патриотизм-"}});
}

void SkillManager::NewRankNameDelayed() {
  ShowHeadline("New rank: \n " + RankName, "Новый ранг: \n " + RankName);
  SaveManager::Instance->SaveGame();
  SaveManager::Instance->SaveToDisk();
}

void SkillManager::DisplayNewWeapons() {
  ShowHeadline("Revolver & Knife unlocked!", "Револьвер и Нож выпущены!");
  CallAfter<&SkillManager::SectorUnlockDisplay>(4);
}

void SkillManager::DisplayRepeater() { ShowHeadline("Machine Gun unlocked!", "Пулемет выдан!"); }

void SkillManager::DisplaySniper() { ShowHeadline("Sniper Rifle unlocked!", "выпущена снайперская винтовка!"); }

void SkillManager::SectorUnlockDisplay() { GameManager::Instance->UnlockedSectors[sectors::kMuolajarvi] = true; }

}  // namespace motti
