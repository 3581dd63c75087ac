// The squad's duties: manning guns, riding vehicles, boarding ships, and its recruits.
#include "artillery/artillery_manager.h"
#include "artillery/crewed_weapon.h"
#include "artillery/fire_control.h"
#include "artillery/guns/gun.h"
#include "campaign/camp_manager.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "infantry/targets.h"
#include "naval/ironclad_control.h"
#include "naval/ironclad_crew.h"
#include "naval/ironclad_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "player/skill_manager.h"
#include "shell/game_manager.h"
#include "shell/quick_text_ui.h"
#include "shell/war_manager.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/tanks/tank_manager.h"

namespace motti {
namespace {

// The gunner's post is filled first. A machine gun has no other.
void SendToPost(FootBrain& brain, CrewedWeapon& weapon, bool gunner_only) {
  Object& man = brain.Self();
  // Once the gunner's post is filled the next man gets the artillerist's, unless gunner_only is
  // set. The check below turns a man away when that post is held, or when he already serves this
  // weapon, so one man never fills both.
  const CrewPost post = weapon.CrewGunner && !gunner_only ? CrewPost::kArtillerist : CrewPost::kGunner;
  if (weapon.CrewAt(post) || weapon.CrewGunner == man || weapon.CrewArtillerist == man) return;
  // He gives up any earlier post first, because the next line overwrites CannonCrewPos, which
  // records where he serves.
  brain.LeavePost();
  brain.CannonCrewPos = weapon.TakePost(post, man);
  brain.ArtilleristOperate();
}

Ref<TankControl> ActiveVehicle() {
  const Ref<Object> vehicle = TankManager::Instance->ActiveTank;
  return vehicle ? vehicle->Get<TankControl>() : nullptr;
}

// Seats carry no record of who sits in them. One counts as taken when a rider's local position
// lies within 0.1 of it, so riders must be children of the vehicle and stay where they were put.
// With seats 0 and 2 taken the answer is 1; with none free it is empty. SoldierPositions needs at
// least MaxSoldiers entries.
std::optional<int> LowestFreeSeat(const TankControl& vehicle) {
  for (int seat = 0; seat < vehicle.MaxSoldiers; ++seat) {
    const Vec3 place = vehicle.SoldierPositions[seat];
    const auto sits_there = [&](Ref<Object> rider) { return rider && Distance(rider->LocalPosition(), place) < 0.1f; };
    if (std::ranges::none_of(vehicle.Soldiers.Items(), sits_there)) return seat;
  }
  return std::nullopt;
}

// A camp that is already active is kept. Otherwise the first camp of the player's side in the
// active sector is chosen and written back to ActiveCamp, so this lookup changes state that others
// read. The result is null if the sector has no camp to offer.
Ref<Object> CampForRecruits() {
  CampManager& camps = *CampManager::Instance;
  const int sector = WarManager::Instance->ActiveSector;
  if (!camps.ActiveCamp && sector >= 1 && sector <= CampManager::kSectorsWithCamps) {
    const List<Ref<Object>>& own = camps.Camps(PlayerSide(), sector);
    if (!own.IsEmpty()) camps.ActiveCamp = own[0];
  }
  return camps.ActiveCamp;
}

}  // namespace

void SoldierManager::ManCannon() {
  const ArtilleryManager& artillery = *ArtilleryManager::Instance;
  const Ref<CrewedWeapon> weapon = artillery.ActiveWeapon();
  if (!weapon || artillery.CannonType == WeaponKind::kRocketStand) return;
  // This is read before ManCannonImplement, which gives the weapon to the player's side. Asked
  // afterwards, it would be true for a captured weapon too, and the skill gain would never come.
  const bool own = weapon->Faction == PlayerSide();
  if (!own && weapon->IsCrewed()) return;
  ManCannonImplement(*weapon);
  if (!own) SkillManager::Instance->CannonCapturedSkillGain();
}

void SoldierManager::ManCannonImplement(CrewedWeapon& weapon) {
  constexpr int kCrew = 2;
  Log("MANCANNON!!!!!!!");
  const ArtilleryManager& artillery = *ArtilleryManager::Instance;
  const Ref<Gun> gun = artillery.ActiveGun();
  // Nobody is sent unless at least two are listed as near. Just the first two entries are
  // considered, and one who is dead, or an officer at a gun, is not replaced by the third.
  for (int i = 0; i < kCrew && SoldiersNear.Count() >= kCrew; ++i) {
    if (!IsLiveSoldier(SoldiersNear[i])) continue;
    const SoldierMotor& body = *SoldiersNear[i]->Get<SoldierMotor>();
    // An officer cannot be ordered to a field gun or a heavy gun.
    if (!gun || !body.Officer) SendToPost(*body.Brain(), weapon, artillery.CannonType == WeaponKind::kMachineGun);
  }
  weapon.Faction = PlayerSide();
  if (gun) gun->Brain().Targets.Clear();
}

void SoldierManager::SoldiersEnterVehicle() {
  const Ref<TankControl> vehicle = ActiveVehicle();
  if (!vehicle || !vehicle->TakesPassengers()) return;
  vehicle->Soldiers.RemoveMissing();
  for (const Ref<Object> man : SoldiersFollowing) {
    // The seat is looked up afresh for each man, which relies on SeatSoldier having put the one
    // before him in Soldiers and in his place.
    const std::optional<int> seat = LowestFreeSeat(*vehicle);
    if (!seat) break;
    // Men who already ride are passed over without using up a seat.
    if (!IsLiveSoldier(man) || man->Parent() == vehicle->Self() || man->Get<SoldierMotor>()->OnTruck) continue;
    vehicle->SeatSoldier(*man, *seat);
  }
  DismissSquad();
}

void SoldierManager::SoldiersExitVehicle() {
  const Ref<TankControl> vehicle = ActiveVehicle();
  if (!vehicle) return;
  // Missing men are dropped first, so that the empty check is true to the facts and Last() yields
  // a man who exists. The last in the list is the first out.
  vehicle->Soldiers.RemoveMissing();
  if (vehicle->Soldiers.IsEmpty()) return;
  Object& man = *vehicle->Soldiers.Last();
  vehicle->Soldiers.Remove(man);
  man.Detach();
  // He is set down 5 m behind the vehicle, and keeping just his heading stands him upright even if
  // the vehicle was tilted.
  man.SetPose(AboveGround(vehicle->Position() - vehicle->Self().Forward() * 5.0f), FromHeading(man.Heading()));
  SoldierMotor& body = *man.Get<SoldierMotor>();
  // A kinematic body ignores forces, and SoldierMotor walks him by forces. The frozen rotation
  // keeps him from toppling.
  body.HumanRigidBody->SetKinematic(false);
  body.HumanRigidBody->SetConstraints(kRotationFrozen);
  body.SpeedMultiplier = 1;
  body.OnTruck = false;
  man.Get<Collider>()->Enable();
  DismissSquad();
}

void SoldierManager::SoldiersBoardShip() {
  const Ref<IroncladControl> ship = IroncladManager::Instance->ActiveShip();
  if (!ship) return;
  const List<Ref<Object>>& seats = ship->Self().GetInChildren<IroncladCrew>()->SoldierPositions;
  // The smallest of the three numbers decides: 9 followers, a limit of 6 and 8 seats let 6 aboard.
  // Man and seat share an index, so a missing follower leaves his seat empty.
  for (int i = 0; i < std::min({SoldiersFollowing.Count(), ship->MaxCrewBoarded, seats.Count()}); ++i) {
    const Ref<Object> man = SoldiersFollowing[i];
    if (!man) continue;
    man->SetParent(ship->Self());
    man->SetPosition(seats[i]->Position());
    ship->CrewBoarded.AddOnce(man);
  }
  DismissSquad();
}

// Hidden men stay in CrewBoarded, so the same men are shown again later.
void SoldierManager::SoldiersShipPassive() { SetBoardedShown(false); }
void SoldierManager::SoldiersShipReactivate() { SetBoardedShown(true); }

void SoldierManager::SoldiersExitShip() {
  const Ref<IroncladControl> ship = IroncladManager::Instance->ActiveShip();
  if (!ship) return;
  // The ship's list is emptied before the first man is detached, and the loop walks the list taken
  // from it.
  for (const Ref<Object> man : std::exchange(ship->CrewBoarded, {})) {
    if (man) man->Detach();
  }
}

void SoldierManager::NewRecuitsAtCamp() {
  // Recruits fill the gap up to his limit: with 20 allowed and 14 on the list, 6 come. The number
  // is stored even when no camp is found, and at zero or below nobody is spawned.
  SoldiersToSpawn = MaxSoldierCommanded - SoldiersCommanded.Count();
  const Ref<Object> camp = CampForRecruits();
  if (!camp || SoldiersToSpawn <= 0) return;

  WarManager& war = *WarManager::Instance;
  for (int i = 1; i <= SoldiersToSpawn; ++i) {
    const int row = i / 12;
    Soldier = Spawn(RiflemanPrefab(PlayerSide()), AboveGround(camp->Position() + Vec3(i, 0, row)));
    SoldierMotor& body = *Soldier->Get<SoldierMotor>();
    // SoldierMotor::Started hands Sector to CountIn, so it has to be right by the time he starts.
    body.Sector = war.ActiveSector;
    body.Brain()->CommandedByPlayer = true;
    body.Brain()->DisplayText->Show();
    SoldiersCommanded.Add(Soldier);
  }
  WarManager::Add(war.SectorSpawns(PlayerSide()), war.ActiveSector, SoldiersToSpawn);
  CallAfter<&SoldierManager::DelayNewRecuitsText>(6, SoldiersToSpawn);
}

// This also halts followers who found no seat or place aboard. Callers run it after their loops,
// since those walk the list of followers.
void SoldierManager::DismissSquad() {
  SoldiersStayCommand();
  SoldiersNear.Clear();
}

void SoldierManager::SetBoardedShown(bool shown) {
  const Ref<IroncladControl> ship = IroncladManager::Instance->ActiveShip();
  if (!ship) return;
  for (const Ref<Object> man : ship->CrewBoarded) {
    if (man) man->SetShown(shown);
  }
}

void SoldierManager::DelayNewRecuitsText(int recruits) {
  QuickTextUI::Instance->SetHeadlineText(fmt::format("{} new recuits awaiting orders at camp.", recruits));
}

}  // namespace motti
