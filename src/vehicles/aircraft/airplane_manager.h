// The battle's two air forces. It replaces lost airplanes, keeps the airfields and the player's air-support mark, and
// seats the player in an airplane and lets him out.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class AirplaneControl;
class AirplaneMotor;

class AirplaneManager final : public Singleton<AirplaneManager> {
 public:
  // A fighter.
  void SpawnAirplane(Side side);
  void SpawnBomberFinnish();
  void SpawnBomberRussian();
  // Clears the air-support mark a minute later.
  void DelayMarkPosNull();
  void EnterPlane();
  void ExitPlane();

  int& StartCountAirplanes(Side side) { return BySide(side, StartCountAirplanesFIN, StartCountAirplanesRUS); }
  List<Ref<Object>>& Airplanes(Side side) { return BySide(side, AirplanesFIN, AirplanesRUS); }
  List<Ref<Object>>& Airfields(Side side) { return BySide(side, AirfieldsFIN, AirfieldsRUS); }
  List<Ref<Object>>& AirplaneSectors(Side side) { return BySide(side, AirplaneSectorsFIN, AirplaneSectorsRUS); }
  Ref<Object>& AirplaneSpawnLocation(Side side) {
    return BySide(side, AirplaneSpawnLocationFIN, AirplaneSpawnLocationRUS);
  }
  Ref<Object>& BomberSpawnLocation(Side side) { return BySide(side, BomberSpawnLocationFIN, BomberSpawnLocationRUS); }

  Ref<Object> ActiveAirplane;  // on offer to the player, or flown by him
  Ref<AirplaneControl> ActiveAirplaneControl;
  Ref<AirplaneMotor> ActiveAirplaneMotor;
  int StartCountAirplanesFIN = 0;
  int StartCountAirplanesRUS = 0;
  List<Ref<Object>> AirplanesFIN;
  List<Ref<Object>> AirplanesRUS;
  List<Ref<Object>> AirfieldsFIN;
  List<Ref<Object>> AirfieldsRUS;
  List<Ref<Object>> AirplaneSectorsFIN;  // groups that the sectors switch on
  List<Ref<Object>> AirplaneSectorsRUS;
  Ref<Object> AirplaneSpawnLocationFIN;
  Ref<Object> BomberSpawnLocationFIN;
  Ref<Object> AirplaneSpawnLocationRUS;
  Ref<Object> BomberSpawnLocationRUS;

  const Template* FokkerXXI = nullptr;
  const Template* PolikarpovI16 = nullptr;
  const Template* TupolevSB2FIN = nullptr;
  const Template* TupolevSB2RUS = nullptr;
  const Template* SturmovikIL2 = nullptr;
  Ref<Object> Airplane;  // the one spawned last

  Ref<Object> PlayerMarkAirsupportFlare;
  bool PlayerMarkPosActive = false;
  bool CooldownFinnishBomberSpawn = false;

 private:
  void Started() override;
  Loop MainTimer();
  void Launch(Side side, const Template* kind, Vec3 position, Quat rotation);
  void FinnishBomberSpawnCooldownStop() { CooldownFinnishBomberSpawn = false; }
  void MarkPosNull() { PlayerMarkPosActive = false; }
};

}  // namespace motti
