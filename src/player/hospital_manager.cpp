/*
 * Brings a fallen player back through one chain of delayed calls. PlayerSentToHospital waits five
 * seconds, then MovePlayerToHospital counts the death, moves him unless PlayerRevive is set,
 * stands him up with part of his health and saves. FadeIn runs the veil and the texts beside this
 * on its own timers, and four later Heal calls add health.
 */
#include "player/hospital_manager.h"

#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "infantry/soldier_manager.h"
#include "naval/ironclad_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "player/horse_manager.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "player/standing_room.h"
#include "shell/fade_black.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/messages.h"
#include "shell/save_manager.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

constexpr int kCandidates = 3;  // only so many of a list are ever considered
constexpr int kHealthOnWaking = 60;

// Skips empty entries and returns an empty Ref if nothing is left. On equal distances the earlier
// entry wins. With candidates at 1 only the first entry counts, wherever the player is.
Ref<Object> NearestToPlayer(const List<Ref<Object>>& places, int candidates) {
  Ref<Object> nearest;
  int least = std::numeric_limits<int>::max();
  for (int i = 0; i < std::min(candidates, places.Count()); ++i) {
    if (!places[i]) continue;
    const int distance = RoundToInt(DistanceSquared(places[i]->Position(), PlayerMotor::Instance->Position()));
    if (distance >= least) continue;
    least = distance;
    nearest = places[i];
  }
  return nearest;
}

// Where this is false, FindBed takes the first hospital of the list instead of the nearest.
bool HasChoiceOfHospitals(Side side, int sector) {
  using namespace sectors;
  return sector <= kMuolajarvi || sector == kRaateRoad || (sector == kTolvajarvi && side == Side::kFinnish);
}

// The offset covers a square and leaves the height at 0; CarryToHospital sets the result above the
// ground.
Vec3 Scattered(int metres) {
  const int x = random::Int(-metres, metres);
  return {x, 0, random::Int(-metres, metres)};
}

Vec3 BedAtStronghold(Side side) {
  const List<Ref<Object>>& bases = StrongholdManager::Instance->Strongholds(side, sectors::kSandbox);
  const auto is_held = [=](Ref<Object> base) { return base && base->Get<StrongpointControl>()->Faction == side; };
  Ref<Object> base = NearestToPlayer(bases, kCandidates);
  // If the nearest base is not held by his side, the first three are tried in list order until one
  // is. If none is held, the last one tried fails the test below and he wakes within 80 of the
  // world's origin on each axis.
  for (int i = 0; i < std::min(kCandidates, bases.Count()) && !is_held(base); ++i) base = bases[i];
  return is_held(base) ? base->Position() + Scattered(8) : Scattered(80);
}

// Undoes a fall: rotation is frozen again, remaining spin is dropped and he is set upright where
// he is.
void StandOnFeet() {
  PlayerMotor& player = *PlayerMotor::Instance;
  Body& body = *player.PlayerRigidbody;
  body.SetConstraints(kRotationFrozen);
  body.SetAngularDrag(0.5f);
  body.SetDrag(1);
  body.SetSpin(kZero);
  player.Self().SetPose(AboveGround(player.Position()), kUnturned);
  player.SlopeAngle = 90;
}

// The veil is shown while it fades from black and hidden when it is set back to black. FadeIn
// passes false, and DisableFadeFromBlack passes true four seconds later.
void SetFade(bool to_black) {
  Object& veil = *GameMainUI::Instance->FadeToBlack;
  veil.SetShown(!to_black);
  FadeBlack& fade = *veil.Get<FadeBlack>();
  fade.FadeToBlack = to_black;
  fade.Reset();
}

}  // namespace

void HospitalManager::PlayerSentToHospital() { CallAfter<&HospitalManager::MovePlayerToHospital>(5); }

void HospitalManager::MovePlayerToHospital() {
  PlayerStats& stats = *PlayerStats::Instance;
  GameManager& game = *GameManager::Instance;
  ++stats.Deaths;
  ++game.TotalDeaths;
  game.TopKillStreak = std::max(game.TopKillStreak, stats.KillStreak);
  // Healing still due from an earlier waking would otherwise add to the new series.
  Cancel<&HospitalManager::Heal>();
  SoldierManager::Instance->SoldiersNear.Clear();
  GameMainUI::Instance->SoldierUI->Hide();
  if (!stats.PlayerRevive) CarryToHospital();

  FadeIn();
  stats.PlayerIsDead = false;
  PlayerStats::SetOutCold(false);
  StandOnFeet();
  stats.Health = kHealthOnWaking;
  GameMainUI::Instance->HealthUpdate();
  // Four healings, the last two minutes after waking. Heal itself decides whether each one still
  // adds anything.
  for (const float seconds : {30, 60, 90, 120}) CallAfter<&HospitalManager::Heal>(seconds);

  // Saved last, so that the save is taken after he is moved, awake and back at 60 health.
  SaveManager::Instance->SaveGame();
  SaveManager::Instance->SaveToDisk();
}

void HospitalManager::CarryToHospital() {
  IroncladManager::Instance->CarryPlayerAshore();
  // Whatever he still sits in goes first: the horse taken away below would take a rider along.
  PlayerStats::LeaveEverySeat();
  PlayerMotor& player = *PlayerMotor::Instance;
  // Without a bed he stays where he is, but his horse is still replaced.
  if (const std::optional<Vec3> bed = FindBed()) {
    player.Self().SetPose(NearestStandingRoom(AboveGround(*bed), &player.Self()), kUnturned);
    // Speed left from before would carry him away from the bed.
    player.PlayerRigidbody->SetVelocity(kZero);
  }

  HorseManager& stable = *HorseManager::Instance;
  if (stable.CavalryHorse) stable.CavalryHorse->Destroy();
  // The offer passes to the new horse.
  stable.Activehorse = nullptr;
  GameMainUI::Instance->HorseUI->Hide();
  // Must follow the move, because the horse is placed in front of where he stands now.
  stable.SpawnPlayerHorse();
}

std::optional<Vec3> HospitalManager::FindBed() {
  const int sector = WarManager::Instance->ActiveSector;
  const Side side = PlayerSide();
  // Must come before FieldHospitals, which counts sectors from 1 and indexes with at(sector - 1),
  // so 0 would throw.
  if (!sectors::IsValid(sector)) return std::nullopt;
  if (sector == sectors::kSandbox) return BedAtStronghold(side);
  const Ref<Object> hospital =
      NearestToPlayer(FieldHospitals(side, sector), HasChoiceOfHospitals(side, sector) ? kCandidates : 1);
  return hospital ? std::optional(hospital->Position()) : std::nullopt;
}

void HospitalManager::FadeIn() {
  SetFade(false);
  GameMainUI::Instance->RedDmgSplatter->Hide();
  ShowHeadline("You survived!", "Ты выжил!");
  // The second text comes at three seconds, one second before the veil is taken away.
  PlayerStats::Instance->PlayerRevive ? CallAfter<&HospitalManager::DelayedReviveText>(3)
                                      : CallAfter<&HospitalManager::DelayedHospitalText>(3);
  CallAfter<&HospitalManager::DisableFadeFromBlack>(4);
}

void HospitalManager::Heal() {
  // UpTo is the highest health that still gets the points, not a cap. From 60, easy infantry goes
  // to 90, 120 and 150, and the fourth call adds nothing as 150 is above 145. Other infantry ends
  // at 120, and the last case climbs by tens to 100.
  struct Cure {
    int Points, UpTo;
  };
  const GameManager& game = *GameManager::Instance;
  const bool infantry = game.ArmyBranchType == ArmyBranch::kInfantry;
  const Cure cure = game.Mode == Difficulty::kEasy ? Cure{30, infantry ? 145 : 120}
                    : infantry                     ? Cure{20, 115}
                                                   : Cure{10, 90};
  PlayerStats& stats = *PlayerStats::Instance;
  if (stats.Health <= cure.UpTo) stats.Health += cure.Points;
  GameMainUI::Instance->HealthUpdate();
}

void HospitalManager::DelayedHospitalText() {
  ShowHeadline("...You're discharged from the fieldhospital.", "...Вы выписаны из полевого госпиталя.");
}

void HospitalManager::DelayedReviveText() {
  ShowHeadline("...You were patched up by your men.", "...Вы были исцелены вашими людьми.");
}

void HospitalManager::DisableFadeFromBlack() { SetFade(true); }

}  // namespace motti
