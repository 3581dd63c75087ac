// What the two builders of generated battles share: the bases, and the camps, forces and animals around them. The Finns
// hold the north and the Soviets the south. Nothing is tested for room, so things may stand in one another.
#pragma once

#include <functional>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class BattleBuilder : public Component {
 public:
  // The main base, the second, and the rear one with the airfield.
  List<Ref<Object>>& Bases(Side side) { return BySide(side, BaseFin, BaseRUS); }

  Ref<Terrain> TerrainMain;
  const Template* StrongholdFinlandPrefab = nullptr;
  const Template* StrongholdSovietPrefab = nullptr;
  List<Ref<Object>> BaseFin;
  List<Ref<Object>> BaseRUS;

 protected:
  enum Base { kMainBase, kSecondBase, kRearBase };

  // Whole numbers, both ends included.
  struct Span {
    int First;
    int Last;
    int Draw() const { return random::Int(First, Last + 1); }
  };
  static constexpr Span kAnyHeading{0, 358};

  // Things that stand wherever the ground is dry enough.
  struct Scattering {
    Span Tries;
    Span X;
    Span Z;
    float DryAbove;
  };

  // The rolls in which the builders differ. A null tank places nothing.
  virtual const Template* RollTank(Side side) const = 0;
  virtual const Template* RollFinnishGun() const = 0;
  virtual const Template* RollSovietAirplane() const = 0;

  // The field hospitals of the first `hospitals` bases of each side are moved beside them.
  void SpawnBases(int hospitals);
  // Camps, kitchens, guns, tanks, vehicles and airplanes.
  void SpawnForces();
  void SpawnReindeer();
  void SpawnSled();
  void SpawnAntiAircraftGuns();
  void ScheduleMovePlayer();

  void Scatter(const Scattering& scattering, const std::function<void(Vec3 site)>& place);
  Vec3 BasePosition(Side side, Base base) { return Bases(side)[base]->Position(); }
  // At the height of the nearest sample.
  Vec3 GroundAt(Vec3 point) const;
  static Object& Place(const Template* what, Vec3 site, Span heading = kAnyHeading);

 private:
  void SpawnTents(Side side);
  void SpawnFieldkitchenFIN();
  void SpawnArtillery(Side side);
  void SpawnTanks(Side side);
  void SpawnVehicles(Side side);
  void SpawnAirplanes(Side side);
  void SpawnCrew(Side side, const Object& gun) const;
  void MovePlayer();
  // Somewhere around the anchor, on the ground but never in the water.
  Vec3 DrySite(Vec3 anchor, Span x, Span z) const;
  // The same for a base, which on a flooded field looks further for land all round it, and failing that takes the
  // driest spot it found.
  Vec3 BaseSite(Span x, Span z) const;
  Vec3 VehicleSite(Side side, Base base);
};

}  // namespace motti
