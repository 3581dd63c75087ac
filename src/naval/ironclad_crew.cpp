/*
 * Puts riflemen into a ship as sailors, choosing seats, numbers and side by the ship's type, and
 * later sets boarded soldiers down on land. Every figure passes through SpawnSailor, which parents
 * it to the ship and enters it in the ship's Crew list. Mortar crews and the large ram's crew also
 * go through Post, which gives them a gun position. On start only mortar schooners and small boats
 * man themselves; other ships wait for a call to CrewSetup.
 */
#include "naval/ironclad_crew.h"

#include "artillery/launchers/mortar_control.h"
#include "infantry/soldier_ctrl.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "naval/ironclad_control.h"
#include "naval/ship_ui.h"
#include "platform/physics/physics.h"

namespace motti {
namespace {

// The position is stored before ArtilleristOperate is called, so that the brain already has its
// post when it starts. The figure is handed back so that a spawn and its assignment fit in one
// expression.
Object& Post(Object& figure, Ref<Object> post) {
  FootBrain& brain = *figure.Get<SoldierMotor>()->Brain();
  brain.CannonCrewPos = post;
  brain.ArtilleristOperate();
  return figure;
}

}  // namespace

void IroncladCrew::Started() {
  const IroncladControl& ship = *RefIroncladControl;
  if (ship.ShipType == ShipKind::kMortarSchooner || ship.IsSmallBoat()) CrewSetup();
}

void IroncladCrew::CrewSetup() {
  IroncladControl& ship = *RefIroncladControl;
  const Side side = ship.Faction;
  switch (ship.ShipType) {
    case ShipKind::kIronclad:
      // An ironclad's crew is Soviet whatever the ship's Faction is.
      SpawnSailors(Side::kSoviet, GunnerPositions, 0, 22);
      break;
    case ShipKind::kSteamerGunboat:
      SpawnSailors(side, GunnerPositions, 0, 24);
      break;
    case ShipKind::kRam:
      RamCrewSpawn();
      break;
    case ShipKind::kMortarBarge:
      // SpawnSailors turns kNone away by itself, but MortarCrewSpawn does not, so the side is
      // tested here.
      if (side != Side::kNone) MortarCrewSpawn();
      SpawnSailors(side, SoldierPositions, 0, 2);
      break;
    case ShipKind::kMortarSchooner:
      if (side != Side::kSoviet) break;
      MortarCrewSpawn();
      // Seats 0 and 1 have gone to the mortar crew, so the two sailors take seats 2 and 3.
      SpawnSailors(side, GunnerPositions, 2, 2);
      break;
    case ShipKind::kTransport:
      SpawnSailors(side, SoldierPositions, 0, 8);
      break;
    case ShipKind::kHulk:
      break;
  }
  // Also reached by a hulk or a schooner that is not Soviet, so the flag can be set with nobody
  // aboard.
  ship.CrewIsSpawned = true;
  ship.CrewKinematic();
}

void IroncladCrew::RamCrewSpawn() {
  const IroncladControl& ship = *RefIroncladControl;
  if (ship.GunBoatSmall) {
    // Any side other than Finnish gets a Soviet crew here.
    SpawnSailors(ship.Faction == Side::kFinnish ? Side::kFinnish : Side::kSoviet, GunnerPositions, 0, 2);
  } else if (ship.TorpedoBoat) {
    const bool soviet = ship.Faction == Side::kSoviet;
    SpawnSailors(SideOf(soviet), GunnerPositions, 0, soviet ? 2 : 1);
  } else {
    for (int seat = 0; seat < 16; ++seat)
      Post(SpawnSailor(Side::kFinnish, *GunnerPositions[seat]), GunnerPositions[seat]);
  }
}

void IroncladCrew::MortarCrewSpawn() {
  const Side side = RefIroncladControl->Faction;
  MortarControl& mortar = *RefIroncladControl->MortarControl;
  // The figure appears at a gunner seat, but its post is the mortar's own crew position.
  mortar.CrewGunner = Post(SpawnSailor(side, *GunnerPositions[0]), mortar.CrewPosGunner);
  mortar.CrewArtillerist = Post(SpawnSailor(side, *GunnerPositions[1]), mortar.CrewPosArtillerist);
}

void IroncladCrew::SpawnSailors(Side side, const List<Ref<Object>>& seats, int first, int count) {
  if (side == Side::kNone) return;
  for (int seat = first; seat < first + count; ++seat) SpawnSailor(side, *seats[seat]);
}

Object& IroncladCrew::SpawnSailor(Side side, const Object& seat) {
  Object& figure = Spawn(SoldierManager::Instance->RiflemanPrefab(side), seat.Position());
  figure.SetParent(Self());
  figure.Get<SoldierCTRL>()->NavalCrew = true;
  figure.Get<SoldierMotor>()->Sailor = true;
  RefIroncladControl->Crew.Add(figure);
  return figure;
}

void IroncladCrew::DisembarkSoldiers() {
  const Vec3 beach = Position() + Self().Forward() * 40.0f;
  for (const Ref<Object>& soldier : RefIroncladControl->CrewBoarded) {
    // A soldier who no longer exists leaves an empty reference, which is passed over; the whole
    // list is cleared after the loop.
    if (!soldier) continue;
    const Vec3 scatter{random::Int(-4, 4), 2, random::Int(-4, 4)};
    // Detached before it is placed, or the soldier would remain a child of the ship and be carried
    // along with it.
    soldier->Detach();
    soldier->SetPosition(AboveGround(beach + scatter, 0.5f));
  }
  RefIroncladControl->CrewBoarded.Clear();
  ShipUI::Instance->DisembarkSoldiersButton->Hide();
}

}  // namespace motti
