/*
 * Sorts a ship by side and class into a row of a table, and lets that row say which counter to
 * change and which headline to show. Enlist and ShipLost share this lookup, so a ship leaves the
 * counter it entered only if its faction, kind and class flags have stayed the same. Once the
 * starting counts are taken, a loop compares them with the live counters and launches
 * replacements, which pass through Enlist too.
 */
#include "naval/navy_manager.h"

#include <algorithm>

#include "common/sectors.h"
#include "naval/dock_control.h"
#include "naval/ironclad_control.h"
#include "naval/ironclad_manager.h"
#include "naval/shipyard.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "shell/game_main_ui.h"
#include "shell/quick_text_ui.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

constexpr float kRefillInterval = 60;  // seconds
constexpr float kBerthClearance = 20;  // metres between the player's ship and a berth that the reserve may use

// The classes of ship that the navies count.
enum class ShipClass { kFlagship, kIronclad, kSteamer, kTorpedoBoat, kGunboat, kMortarBarge, kTransport, kUncounted };

struct Loss {
  Side Owner;
  ShipClass Class;
  const char* Headline;
  int NavyManager::*Counter;
};

// No side and class appear together twice. A pair without a row, such as a Finnish flagship, has
// no class counter and no headline.
constexpr Loss kLosses[] = {
    {Side::kFinnish, ShipClass::kSteamer, "CSN Steamer destroyed!", &NavyManager::SteamerGunboatsCSN},
    {Side::kFinnish, ShipClass::kTorpedoBoat, "CSN Torpedoboat destroyed!", &NavyManager::TorpedoBoatsCSN},
    {Side::kFinnish, ShipClass::kGunboat, "CSN Gunboat destroyed!", &NavyManager::GunboatsCSN},
    {Side::kFinnish, ShipClass::kIronclad, "CSN Ironclad destroyed!", &NavyManager::IroncladsCSN},
    {Side::kFinnish, ShipClass::kMortarBarge, "CSN Mortar Barge destroyed!", &NavyManager::MortarBargesCSN},
    {Side::kFinnish, ShipClass::kTransport, "CSN Transport destroyed!", &NavyManager::TransportsCSN},
    {Side::kSoviet, ShipClass::kFlagship, "Soviet Flagship Destroyed!", &NavyManager::SloopOfWarsUnion},
    {Side::kSoviet, ShipClass::kIronclad, "Soviet Ironclad destroyed!", &NavyManager::IroncladsUnion},
    {Side::kSoviet, ShipClass::kSteamer, "Soviet Steamer destroyed!", &NavyManager::SteamerGunboatsUnion},
    {Side::kSoviet, ShipClass::kTorpedoBoat, "Soviet Torpedoboat destroyed!", &NavyManager::TorpedoBoatsUnion},
    {Side::kSoviet, ShipClass::kGunboat, "Soviet Gunboat destroyed!", &NavyManager::GunboatsUnion},
    {Side::kSoviet, ShipClass::kMortarBarge, "Soviet Mortar Barge destroyed!", &NavyManager::MortarBargesUnion},
    {Side::kSoviet, ShipClass::kTransport, "Soviet Transport destroyed!", &NavyManager::TransportsUnion},
};

// The Finnish ironclads are the rams.
ShipClass ClassOf(const IroncladControl& ship) {
  const bool finnish = ship.Faction == Side::kFinnish;
  switch (ship.ShipType) {
    case ShipKind::kIronclad:
      if (finnish) return ShipClass::kUncounted;
      return ship.SloopOfWar ? ShipClass::kFlagship : ShipClass::kIronclad;
    // The torpedo flag is read first, so a ram with both flags counts as a torpedo boat. With
    // neither, only a Finnish ram is counted, as an ironclad.
    case ShipKind::kRam:
      if (ship.TorpedoBoat) return ShipClass::kTorpedoBoat;
      if (ship.GunBoatSmall) return ShipClass::kGunboat;
      return finnish ? ShipClass::kIronclad : ShipClass::kUncounted;
    case ShipKind::kSteamerGunboat:
      return ShipClass::kSteamer;
    case ShipKind::kMortarBarge:
      return ShipClass::kMortarBarge;
    case ShipKind::kTransport:
      return ShipClass::kTransport;
    default:
      return ShipClass::kUncounted;
  }
}

const Loss* RowOf(const IroncladControl& ship) {
  // No row belongs to kNone, so a ship of no side is looked up as Soviet, just as ShipsLeft counts
  // it.
  const Side owner = BySide(ship.Faction, Side::kFinnish, Side::kSoviet);
  for (const Loss& loss : kLosses) {
    if (loss.Owner == owner && loss.Class == ClassOf(ship)) return &loss;
  }
  return nullptr;
}

}  // namespace

void NavyManager::Enlist(const IroncladControl& ship) {
  // The side's total grows even for an uncounted ship, so it can exceed the sum of the class
  // counters. The display is left to the caller.
  ++ShipsLeft(ship.Faction);
  const Loss* row = RowOf(ship);
  if (!row) return;
  ++(this->*row->Counter);
  if (row->Counter == &NavyManager::IroncladsCSN) ListIroncladsCSN.Add(ship.Self());
  if (row->Class == ShipClass::kFlagship) Flagships.Add(ship.Self());
}

void NavyManager::Started() {
  // The scene has launched and counted its ships by now.
  for (const Side side : kBothSides) {
    // This is the ceiling for the reserve. Later purchases raise the live count but not this one,
    // so a bought ship can fill a gap before the reserve does.
    for (Reserve& reserve : ReservesOf(side)) reserve.StartCount = this->*reserve.Count;
  }
  UpdateNavyCounterUI();
  StartLoop<&NavyManager::RefillTimer>();
}

Loop NavyManager::RefillTimer() {
  while (true) {
    // The wait comes first, so that the continue below still passes through it on every round.
    co_await Seconds(kRefillInterval);
    // Marines land on that shore, and its ships are the battle's own.
    if (WarManager::Instance->ActiveSector == sectors::kSandbox) continue;
    for (const Side side : kBothSides) Refill(side);
  }
}

void NavyManager::Refill(Side side) {
  const Reserves& reserves = ReservesOf(side);
  // The first short kind wins. With 1 ironclad of 2 and 3 gunboats of 5, this call launches an
  // ironclad, and the gunboats wait for a later round. A kind without a template is passed over.
  const auto* short_kind = std::ranges::find_if(
      reserves, [this](const Reserve& reserve) { return reserve.Prefab && this->*reserve.Count < reserve.StartCount; });
  if (short_kind == reserves.end()) return;

  const Vec3 player = PlayerMotor::Instance->PlayerPos;
  Ref<DockControl> nearest;
  for (const Ref<Object>& dock : Shipyard::Of(side).DocksInSector) {
    if (!dock) continue;
    const Ref<DockControl> control = dock->Get<DockControl>();
    if (!nearest || DistanceSquared(control->Position(), player) < DistanceSquared(nearest->Position(), player)) {
      nearest = control;
    }
  }
  if (!nearest) return;
  const Vec3 berth = nearest->ShipSpawnPos->Position();
  const Ref<IroncladControl> players_ship = IroncladManager::Instance->PlayersShip();
  // Squares are compared: a ship 15 metres off gives 225, below 400, and holds the launch back. No
  // other dock is tried; the shortage remains for the next round.
  if (players_ship && DistanceSquared(players_ship->Position(), berth) < Squared(kBerthClearance)) return;
  Enlist(*Spawn(short_kind->Prefab, berth).Get<IroncladControl>());
  UpdateNavyCounterUI();
}

// Call it once for each ship, since every call takes one from the total. The display is refreshed
// before the row is looked up, so the loss of an uncounted ship shows there too, without a
// headline.
void NavyManager::ShipLost(const IroncladControl& ship) {
  --ShipsLeft(ship.Faction);
  ++ShipsLostTotal(ship.Faction);
  UpdateNavyCounterUI();
  const Loss* row = RowOf(ship);
  if (!row) return;
  QuickTextUI::Instance->SetHeadlineText(row->Headline);
  --(this->*row->Counter);
  ListIroncladsCSN.Remove(ship.Self());
  Flagships.Remove(ship.Self());
}

void NavyManager::UpdateNavyCounterUI() {
  for (const Side side : kBothSides) GameMainUI::Instance->ShipsLeft(side)->SetText(std::to_string(ShipsLeft(side)));
}

}  // namespace motti
