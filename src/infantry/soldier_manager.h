// The player's squad: who is near him, who follows him, and the orders and duties he can give them. It also holds the
// templates from which every spawner makes its men.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class CrewedWeapon;

class SoldierManager final : public Singleton<SoldierManager> {
 public:
  // Orders.
  void SoldiersNearFollowCommand();
  void SoldiersStayCommand();
  void SoldiersChargeForward();
  void SoldiersNearCutTreesCommand();
  // The player's side attacks the stronghold he last entered.
  void SetArmyTarget();

  // Duties, at the gun, vehicle, ship or camp that its manager calls active.
  void ManCannon();
  void SoldiersEnterVehicle();
  void SoldiersExitVehicle();  // one man at a time
  void SoldiersBoardShip();
  void SoldiersShipPassive();
  void SoldiersShipReactivate();
  void SoldiersExitShip();
  void NewRecuitsAtCamp();

  // The lists may hold men who no longer exist.
  List<Ref<Object>> SoldiersNear;
  List<Ref<Object>> CavalryNear;
  List<Ref<Object>> SoldiersFollowing;
  List<Ref<Object>> CavalryFollowing;
  List<Ref<Object>> SoldiersCommanded;  // his recruits
  int MaxSoldierCommanded = 0;          // set by his rank; limits recruits only
  int SoldiersToSpawn = 0;
  Ref<Object> Soldier;  // the last recruit

  // The kinds that both sides have.
  const Template* RiflemanPrefab(Side side) const { return BySide(side, FinnishSoldierPrefab, SovietSoldierPrefab); }
  const Template* SniperPrefab(Side side) const { return BySide(side, SniperFinnishPrefab, SniperSovietPrefab); }
  const Template* MGPrefab(Side side) const { return BySide(side, MG42FinnishPrefab, MGSovietPrefab); }
  const Template* ATPrefab(Side side) const { return BySide(side, ATFinnishPrefab, ATSovietPrefab); }
  const Template* OfficerPrefab(Side side) const { return BySide(side, OfficerFinnishPrefab, OfficerSovietPrefab); }
  const Template* ArtilleristPrefab(Side side) const {
    return BySide(side, ArtilleristFinnishPrefab, ArtilleristSovietPrefab);
  }
  const Template* CavalryPrefab(Side side) const { return BySide(side, CavalryFinnishPrefab, CavalrySovietPrefab); }
  const Template* MusicianBanjo(Side side) const { return BySide(side, MusicianBanjoSouth, MusicianBanjoNorth); }

  const Template* FinnishSoldierPrefab = nullptr;
  const Template* FinnishSoldierAltPrefab = nullptr;
  const Template* SniperFinnishPrefab = nullptr;
  const Template* SMGFinnishPrefab = nullptr;
  const Template* MG42FinnishPrefab = nullptr;
  const Template* GermanPanzerfaustInfantryPrefab = nullptr;
  const Template* ATFinnishPrefab = nullptr;
  const Template* SkiSoldierFinnishPrefab = nullptr;
  const Template* SkiSoldierSMGFinnishPrefab = nullptr;
  const Template* SkiSniperFinnishPrefab = nullptr;
  const Template* OfficerFinnishPrefab = nullptr;
  const Template* ArtilleristFinnishPrefab = nullptr;
  const Template* CavalryFinnishPrefab = nullptr;
  const Template* MusicianBanjoSouth = nullptr;

  const Template* SovietSoldierPrefab = nullptr;
  const Template* SniperSovietPrefab = nullptr;
  const Template* MGSovietPrefab = nullptr;
  const Template* ATSovietPrefab = nullptr;
  const Template* OfficerSovietPrefab = nullptr;
  const Template* FlagbearerSovietPrefab = nullptr;
  const Template* ArtilleristSovietPrefab = nullptr;
  const Template* CavalrySovietPrefab = nullptr;
  const Template* MusicianBanjoNorth = nullptr;

 private:
  void DelaySoldiersCutTrees();
  void ManCannonImplement(CrewedWeapon& weapon);
  // Halts the followers, and forgets them and the men near.
  void DismissSquad();
  void SetBoardedShown(bool shown);
  void DelayNewRecuitsText(int recruits);
};

}  // namespace motti
