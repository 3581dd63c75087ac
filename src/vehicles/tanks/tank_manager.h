// The battle's land vehicles. It replaces each side's losses, seats the player in a vehicle and lets him out, and
// passes his orders to the vehicles around him.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

enum class TankOpmode;
enum class VehicleKind;

class TankManager final : public Singleton<TankManager> {
 public:
  // A lost vehicle that waits to be replaced.
  struct Respawn {
    Vec3 Position = kZero;
    VehicleKind Type{};
    int SubType = 0;
  };

  void RegisterTanks();
  // Replaces the side's oldest loss, if one is queued.
  void SpawnT26Tank(Side side);
  void EnterTank();
  void ExitTank();

  void TanksNearFollowCommand();
  void TanksStayCommand();
  void TanksStandGroundCommand();
  void TanksChargeCommand();
  void TanksFormLineCommand();

  int& StartCountT26Tanks(Side side) { return BySide(side, StartCountT26TanksFIN, StartCountT26TanksRUS); }
  List<Ref<Object>>& T26Tanks(Side side) { return BySide(side, T26TanksFIN, T26TanksRUS); }
  List<Respawn>& TankSpawns(Side side) { return BySide(side, TankSpawnsFIN, TankSpawnsRUS); }
  List<const Template*>& VehicleFrepabs(Side side) { return BySide(side, VehicleFrepabsFIN, VehicleFrepabsRUS); }
  List<const Template*>& TankFrepabs(Side side) { return BySide(side, TankFrepabsFIN, TankFrepabsRUS); }

  Ref<Object> ActiveTank;  // on offer to the player, or driven by him
  int StartCountT26TanksFIN = 0;
  int StartCountT26TanksRUS = 0;
  List<Ref<Object>> T26TanksFIN;  // vehicles of every kind
  List<Ref<Object>> T26TanksRUS;
  List<Respawn> TankSpawnsFIN;
  List<Respawn> TankSpawnsRUS;
  List<Ref<Object>> TanksNear;
  List<Ref<Object>> TanksFollowing;
  List<const Template*> VehicleFrepabsFIN;  // by Type
  List<const Template*> VehicleFrepabsRUS;
  List<const Template*> TankFrepabsFIN;  // by SubType
  List<const Template*> TankFrepabsRUS;

 private:
  void Created() override;
  Loop MainTimer();
  void ReleaseFollowers(TankOpmode opmode);
};

}  // namespace motti
