// The player's ship, the ships that escort it, and his orders to them.
#pragma once

#include "platform/core/core.h"

namespace motti {

class IroncladControl;

class IroncladManager final : public Singleton<IroncladManager> {
 public:
  void ShipsFollow();
  void ShipsStay();
  void ShipsCharge();
  // For the hospital: takes the fallen player from the helm and off the ship, if he is on one, and ends his escort.
  void CarryPlayerAshore();

  // Empty when there is none, or it has sunk.
  Ref<IroncladControl> ActiveShip() const;
  Ref<IroncladControl> PlayersShip() const;

  Ref<Object> PlayersIronclad;  // the ship that he last boarded
  Ref<Object> ActiveIronclad;   // the ship that he stands near or on
  Ref<IroncladControl> ActiveIroncladControl;
  Ref<Object> ActiveBarge;  // the one that he may take in tow
  bool PlayerOnShip = false;
  List<Ref<Object>> ShipsNear;
  List<Ref<Object>> ShipsFollowing;
};

}  // namespace motti
