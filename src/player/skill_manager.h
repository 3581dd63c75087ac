// The player's career: experience, rank, medals and skills, and the rewards that several weapons share.
// To raise a skill by chance use player/skill_draw.h.
#pragma once

#include <string>

#include "platform/core/core.h"

namespace motti {

class SkillManager final : public Singleton<SkillManager> {
 public:
  // Sets the rank's name and the squad limit from `Rank`. It promotes nobody.
  void UpdateRank();
  // A rank's name as the player reads it, in English where his language has none. Ranks past the last share its name.
  static std::string NameOfRank(int rank, bool pilot);
  // Promotes him if his experience has earned it.
  void RankIncreaseCheck();

  // For a kill with the rifle, of an enemy or of a friend; both pay a second later.
  void MusketSkillGain();
  void MusketNegativeSkillGain();
  // Pays at once.
  void HighRankOfficerMusketSkillGainDelayed();
  // For kills by the men he commands.
  void MusketCommandSKillGain();
  void OfficerSaberCommandSkillGain();
  void CannonCapturedSkillGain();
  void ShipDestroyedSkillGain();
  void ShipDestroyedNegativeSkillGain();

  void UnlockOfficerWeapons();
  void UnlockRepeater();
  void UnlockSniper();
  void ResetPatriotism();
  // Returns a traitor to his own side.
  void PatriotismChangeFactionBack();

  float MaxSkillCap = 100;
  float SkillGainFraction = 0.25f;  // the base chance of a change
  float SkillGain = 1;              // the size of a change

  float Reputation = 0;
  float Patriotism = 0;  // below -2 he turns traitor
  float Leadership = 0;
  int Rank = 0;
  int NewRank = 0;  // what the last check made of his experience
  std::string RankName = "Corporal";
  float Xp = 0;
  List<int> Medals;

  float Musket = 0;
  float Revolver = 0;
  float Reload = 0;
  float Saber = 0;
  float Artillery = 0;
  float Aim = 0;
  float Sharpshooter = 0;
  float Skiing = 0;
  float ReindeerControl = 0;
  float RidingSpeed = 0;
  float HorseControl = 0;
  float Driving = 0;
  float TankWarfare = 0;
  float Tactics = 0;
  float Flying = 0;
  float AirCombat = 0;
  float GroundAttack = 0;
  float Locomotive = 0;
  float Mechanic = 0;
  float Engineering = 0;
  float Metallurgy = 0;
  float Carpentry = 0;
  float Farming = 0;
  float Cotton = 0;
  float Tobacco = 0;
  float Sugar = 0;
  float Yams = 0;

 private:
  void Started() override;
  void Removed() override;

  Loop MainTimer();
  void CapAllSkill();
  void PatriotismUpdate();
  void RewardCommand(float xp);
  void MusketSkillGainDelayed();
  void MusketNegativeSkillGainDelayed();
  void NewRankNameDelayed();
  void DisplayNewWeapons();
  void DisplayRepeater();
  void DisplaySniper();
  void SectorUnlockDisplay();
};

}  // namespace motti
