#include "content/scenes/layer_table.h"

#include "common/layers.h"
#include "platform/physics/physics.h"

namespace motti {
namespace {

void MeetsOnly(Layer layer, LayerSet partners) {
  SetLayersMeet(layer, LayerSet::All(), false);
  SetLayersMeet(layer, partners, true);
}

}  // namespace

void ApplyLayerTable() {
  using namespace layers;
  MeetsOnly(kDetectors, {kDefault, kFinnishSoldiers, kSovietSoldiers, kPlayer, kShips});
  MeetsOnly(kShipDetectors, {kShips});
  MeetsOnly(kShoreSensors, {kGround});
  MeetsOnly(kCommand, {kDefault, kFinnishSoldiers, kSovietSoldiers});
  MeetsOnly(kFormations, {kGround, kCommand});
  MeetsOnly(kDebris, {kGround});
  MeetsOnly(kAreas, {kPlayer});
  MeetsOnly(kMapIcons, {});
  MeetsOnly(kRailway, {kRailway});
  HideFromRays(kUnseenByRays);

  const LayerSet bullets{kFinnishBullets, kSovietBullets, kPlayersBullets};
  for (const Layer layer : {kFinnishBullets, kSovietBullets, kPlayersBullets, kHeld})
    SetLayersMeet(layer, bullets, false);
  SetLayersMeet(kHeld, {kGround, kPlayer}, false);

  // Men in ranks do not shoot their comrades in the back; only the player's shots can. A blade, though, cuts whoever
  // it meets, and a saber spares its own side by its own rule.
  for (const Side side : kBothSides) {
    MeetsOnly(Blades(side), {kFinnishSoldiers, kSovietSoldiers, kPlayer, kDefault});
    SetLayersMeet(Bullets(side), {Soldiers(side)}, false);
  }

  // A bunker's entrance stops only the soldiers of the side that does not hold it.
  for (const Side side : kBothSides) MeetsOnly(BunkerEntry(side), {Soldiers(EnemyOf(side))});
}

}  // namespace motti
