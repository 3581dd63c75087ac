// A side's shipyard: the four kinds of ship that its docks sell, their prices, and the ships built so far. The Finnish
// yard also keeps its own squadron up to strength while the Finnish player's stocks pay for it.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

struct ShipDesign {
  const Template* Prefab = nullptr;
  int CostIron = 0;
  int CostWood = 0;
};

class Shipyard : public Component {
 public:
  static Shipyard& Of(Side side);

  using Launch = void (Shipyard::*)();

  // Each places one ship at one of the docks. Paying is the buyer's business.
  void SpawnIroncladAtDock();
  void SpawnSteamerGunboatAtDock();
  void SpawnSteamerAtDock();
  void SpawnMortarBargeAtDock();

  // Pays for the design from the player's stocks and launches it, if he can afford it and the yard has a dock.
  void Buy(ShipDesign Shipyard::*design, Launch launch);
  static bool CanAfford(const ShipDesign& design);

  ShipDesign Ironclad;
  ShipDesign SteamerGunboat;
  ShipDesign Steamer;
  ShipDesign MortarBarge;
  List<Ref<Object>> DocksInSector;

  List<Ref<Object>> Ironclads;
  List<Ref<Object>> SteamerGunboats;
  List<Ref<Object>> MortarBarges;

 private:
  Object& SpawnAtDock(const ShipDesign& design);
};

class ConfederacyNavyManager final : public Shipyard {
 public:
  ConfederacyNavyManager() { Instance = this; }
  static inline Ref<ConfederacyNavyManager> Instance;

 private:
  void Started() override;
  Loop ReinforceTimer();
  // An ironclad when it has none, and a steamer gunboat while it has one or none.
  void Reinforce();
};

class UnionNavyManager final : public Shipyard {
 public:
  UnionNavyManager() { Instance = this; }
  static inline Ref<UnionNavyManager> Instance;
};

}  // namespace motti
