// How a stronghold raises its men. A batch is due when its side's dead in the sector outrun those already raised, so
// the troop offsets decide how many stand on the field at once.
#include "campaign/strongpoint_control.h"
#include "common/roll.h"
#include "economy/buildings/bunker_control.h"
#include "infantry/cavalry/cavalry_motor.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "platform/physics/physics.h"
#include "player/player_motor.h"
#include "shell/game_manager.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

// An upper limit: with the default SpawnAmount of 12, a place starts with 48 men at most.
constexpr int kStartBatches = 4;
// Both the size of a requested batch and the number of dead that must be exceeded to get it.
constexpr int kRequestedMen = 6;

const Template* RollFinn(const SoldierManager& men) {
  const bool winter = GameManager::Instance->Winter;
  // Drawn once for the whole table, so in winter one roll in five has the ski variants for both
  // rifleman and sniper.
  const bool skier = winter && random::Chance(0.2f);
  const Template* gunner = winter                 ? men.SkiSoldierSMGFinnishPrefab
                           : random::Chance(0.6f) ? men.SMGFinnishPrefab
                                                  : men.MG42FinnishPrefab;
  // The numbers are running upper bounds out of 100, so a kind's share is the step from the one
  // before: 46 - 43 gives officers 3 in 100. A changed bound also changes the share of the next
  // entry.
  return Roll<const Template*>({{30, skier ? men.SkiSoldierFinnishPrefab : men.FinnishSoldierPrefab},
                                {35, men.GermanPanzerfaustInfantryPrefab},
                                {43, skier ? men.SkiSniperFinnishPrefab : men.SniperFinnishPrefab},
                                {46, men.OfficerFinnishPrefab},
                                {65, gunner},
                                {80, men.ArtilleristFinnishPrefab},
                                {85, men.ATFinnishPrefab},
                                {100, men.FinnishSoldierAltPrefab}});
}

const Template* RollFinnAtRaate(const SoldierManager& men) {
  // The ski rifleman is listed twice and gets 8 + 15 = 23 in 100.
  return Roll<const Template*>({{35, men.SkiSoldierSMGFinnishPrefab},
                                {43, men.SkiSoldierFinnishPrefab},
                                {46, men.OfficerFinnishPrefab},
                                {65, men.SkiSniperFinnishPrefab},
                                {80, men.ArtilleristFinnishPrefab},
                                {85, men.ATFinnishPrefab},
                                {100, men.SkiSoldierFinnishPrefab}});
}

const Template* RollSoviet(const SoldierManager& men) {
  return Roll<const Template*>({{45, men.SovietSoldierPrefab},
                                {50, men.ATSovietPrefab},
                                {58, men.SniperSovietPrefab},
                                {62, men.OfficerSovietPrefab},
                                {80, men.MGSovietPrefab},
                                {95, men.ArtilleristSovietPrefab},
                                {100, men.FlagbearerSovietPrefab}});
}

}  // namespace

// Leaves the new man in Soldier, where SpawnBatch picks him up.
void StrongpointControl::SpawnSoldier(Side side, int nr) {
  SoldierSpawnPrefab = RollTemplate(side);
  const bool protectable = UndergroundShelter || !Bunkers.IsEmpty();
  // Three bunkers give a 0.25 + 0.15 = 0.4 chance of starting under cover. A place with neither
  // bunker nor shelter puts its men in the open.
  if (!protectable || !random::Chance(0.25f + 0.05f * Bunkers.Count())) {
    const int row = (nr + 1) / 12;
    // Number 5 stands at offset (5, 1, 0) and number 12 at (0, 1, 1), which starts the next row.
    Soldier = Spawn(SoldierSpawnPrefab, AboveGround(Position() + Vec3(nr <= 11 ? nr : nr - 12, 1, row), 1));
  } else if (!Bunkers.IsEmpty() && (!UndergroundShelter || random::Chance(0.5f))) {
    SpawnInBunker(side, *random::Pick(Bunkers));
  } else {
    const Object& shelter = *UndergroundShelter;
    Soldier = Spawn(SoldierSpawnPrefab, shelter.Position() - shelter.Up() * 2.0f + shelter.Forward());
  }

  if (const Ref<SoldierMotor> body = Soldier->Get<SoldierMotor>()) {
    body->Sector = SectorNr;
  } else {
    // A rider has no SoldierMotor on the spawned object; his CavalryMotor sits on it or on a
    // child.
    Soldier->GetInChildren<CavalryMotor>()->Sector = SectorNr;
  }
}

void StrongpointControl::SpawnReinforcementsAtCamp(Side side) { SpawnBatch(side, SpawnAmount); }

void StrongpointControl::WithdrawGarrison() {
  SoldierFolder->Hide();
  WarManager& war = *WarManager::Instance;
  // The list is emptied as it is read, so a second call takes nobody off the tallies again.
  for (const Ref<Object> man : std::exchange(start_garrison_, {})) {
    if (!man) continue;
    // Hidden first, so that the RemoveIf below finds him inactive and drops him from the men
    // inside.
    man->Hide();
    man->Destroy();
    // Lowering the spawns raises UnreplacedDead: 12 men withdrawn make room for 12 more in the
    // sector.
    WarManager::Add(war.SectorSpawns(FactionStart), SectorNr, -1);
    WarManager::Add(war.SectorForces(FactionStart), SectorNr, -1);
    --war.ForceCount(FactionStart);
  }
  SoldiersNear(FactionStart).RemoveIf([](Ref<Object> man) { return !man || !man->IsActive(); });
}

void StrongpointControl::RequestReinforcementToStronghold() {
  // Seven unreplaced dead are the least that bring a batch. The troop offsets of IsBatchDue do not
  // count here.
  if (UnreplacedDead(PlayerSide()) > kRequestedMen) SpawnBatch(PlayerSide(), kRequestedMen);
}

void StrongpointControl::ManDefenses() {
  if (DefensePositions.IsEmpty()) return;
  for (const Ref<SoldierMotor> body : PlayersMen()) {
    body->Defending = true;
    body->Opmode = SoldierOpmode::kFollow;
    // Drawn for each man separately, so two may share a position.
    body->DefendPosition = random::Pick(DefensePositions)->Position();
  }
}

void StrongpointControl::FortStandGround() {
  for (const Ref<SoldierMotor> body : PlayersMen()) {
    body->Defending = true;
    body->Opmode = SoldierOpmode::kIdle;
  }
}

void StrongpointControl::SwitchedOn() {
  // Without this, switching the object on again would add another loop and raise the rate of
  // reinforcement.
  StopAllLoops();
  StartLoop<&StrongpointControl::MainTimer>();
}

void StrongpointControl::StartGarrison() {
  CallAfter<&StrongpointControl::RandomTimerStart>(random::Float(0, 9));
  // Each batch adds to the spawns, so the test must be repeated. With no dead, offsets of 30 and
  // batches of 12, it sees 30, 18 and then 6, and stops after two batches.
  for (int batch = 0; batch < kStartBatches && IsBatchDue(); ++batch) {
    for (const Ref<Object> man : SpawnBatch(Holder(), SpawnAmount)) start_garrison_.Add(man);
  }
}

// A second loop, out of step with the first.
void StrongpointControl::RandomTimerStart() { StartLoop<&StrongpointControl::MainTimer>(); }

Loop StrongpointControl::MainTimer() {
  while (true) {
    co_await Seconds(10);
    if (WarManager::Instance->ActiveSector == SectorNr) Reinforce();
  }
}

void StrongpointControl::Reinforce() {
  // Also the threshold of the tests below, so a larger batch needs more dead before it is due.
  SpawnAmount = CavalryCamp ? 3 : random::Int(6, 13);
  bool due = false;
  if (CavalryCamp) {
    // Cavalry camps go by the dead alone, without the troop offsets, and succeed far less often.
    due = UnreplacedDead(Holder()) > SpawnAmount && random::Chance(0.02f);
  } else {
    // Summa is so wide that only the strongholds around the player raise men.
    const bool in_reach = SectorNr != sectors::kSumma || Distance(Position(), PlayerMotor::Instance->PlayerPos) < 1000;
    due = IsBatchDue() && random::Chance(0.1f) && in_reach;
  }
  // Nobody is raised while an enemy is inside, so an attacker in the place cuts off its supply of
  // men.
  if (due && SoldiersNear(EnemyOf(Holder())).IsEmpty()) SpawnReinforcementsAtCamp(Holder());
}

// The active sector, or its own before the player has entered any.
int StrongpointControl::TallySector() const {
  const int active = WarManager::Instance->ActiveSector;
  return active == sectors::kNone ? SectorNr : active;
}

int StrongpointControl::UnreplacedDead(Side side) const {
  WarManager& war = *WarManager::Instance;
  // Negative when more were raised than fell: 4 dead and 10 raised give -6, which the offsets in
  // IsBatchDue can outweigh.
  return WarManager::In(war.SectorDeaths(side), TallySector()) - WarManager::In(war.SectorSpawns(side), TallySector());
}

bool StrongpointControl::IsBatchDue() const {
  GameManager& game = *GameManager::Instance;
  const Side side = Holder();
  // With 20 dead, 15 raised and offsets of 10 the sum is 15, enough for a batch of 12 but not for
  // one of 15.
  return UnreplacedDead(side) + game.HardModeTroopDifference(side) + game.SandboxTroopDifference(side) > SpawnAmount;
}

List<Ref<Object>> StrongpointControl::SpawnBatch(Side side, int men) {
  // Booked for the whole batch at once, so the next test in the same sector already counts these
  // men.
  WarManager::Add(WarManager::Instance->SectorSpawns(side), TallySector(), men);
  List<Ref<Object>> batch;
  for (int nr = 0; nr < men; ++nr) {
    SpawnSoldier(side, nr);
    batch.Add(Soldier);
  }
  return batch;
}

const Template* StrongpointControl::RollTemplate(Side side) const {
  const SoldierManager& men = *SoldierManager::Instance;
  if (CavalryCamp) return men.CavalryPrefab(side);
  if (side != Side::kFinnish) return RollSoviet(men);
  // Goes by the active sector where there is one, not by the stronghold's own.
  return TallySector() == sectors::kRaateRoad ? RollFinnAtRaate(men) : RollFinn(men);
}

void StrongpointControl::SpawnInBunker(Side side, Object& bunker) {
  Soldier = Spawn(SoldierSpawnPrefab, bunker.Position() + (bunker.Forward() - bunker.Right()) * 2.0f);
  // Only a Finn counts as being inside.
  const Ref<SoldierMotor> body = Soldier->Get<SoldierMotor>();
  if (side != Side::kFinnish || !body) return;
  body->InBunker = true;
  bunker.Get<BunkerControl>()->SoldiersInBunkers.Add(Soldier);
}

List<Ref<SoldierMotor>> StrongpointControl::PlayersMen() {
  List<Ref<SoldierMotor>> men;
  for (const Ref<Object> man : SoldiersNear(PlayerSide())) {
    // Passes over lost references and whatever has no SoldierMotor, so callers can use the results
    // unchecked.
    if (man && man->Get<SoldierMotor>()) men.Add(man->Get<SoldierMotor>());
  }
  return men;
}

}  // namespace motti
