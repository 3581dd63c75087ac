// A side's shipyard: the four kinds of ship that its docks sell, their prices, and the ships built so far.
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

  // Each places one ship at one of the docks. Paying is the buyer's business.
  void SpawnIroncladAtDock();
  void SpawnSteamerGunboatAtDock();
  void SpawnSteamerAtDock();
  void SpawnMortarBargeAtDock();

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
};

class UnionNavyManager final : public Shipyard {
 public:
  UnionNavyManager() { Instance = this; }
  static inline Ref<UnionNavyManager> Instance;
};

}  // namespace motti
