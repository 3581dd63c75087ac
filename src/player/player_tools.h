// What the player holds, and the models of everything that he can carry. The HUD's buttons choose the tool.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"
#include "player/tool.h"

namespace motti {

class PlayerTools final : public Singleton<PlayerTools> {
 public:
  void LandMineSupplyCrateNear();
  void TakeLandMine();
  void PlaceLandMine();

  bool IsUnlocked(Tool tool) const { return WeaponsToolsUnlocked[static_cast<int>(tool)]; }
  Ref<Object> Motorcycle(Side side) const { return BySide(side, BMWR75, UralM72); }

  Tool ActiveTool = Tool::kNone;
  List<bool> WeaponsToolsUnlocked;  // by tool code
  int PanzerschreckAmmo = 0;

  Ref<Object> ActiveLandMineSupply;  // the crate that he stands at
  Ref<Object> LandMineTool;
  const Template* LandMinePrefab = nullptr;
  Ref<Object> LandMine;  // planted last

  Ref<Object> Hammer;
  Ref<Object> Lamp;
  Ref<Object> Saber;
  Ref<Object> RevolverLeMat;
  Ref<Object> RevolverColt;
  Ref<Object> Rifles;          // holds the long arms
  Ref<Object> Musket;          // the rifle
  Ref<Object> WhitworthRifle;  // the sniper rifle
  Ref<Object> HenryRepeater;
  Ref<Object> SpencerRepeater;
  Ref<Object> SuomiKP31;
  Ref<Object> MP40;
  Ref<Object> PPSh41;
  Ref<Object> DP27;
  Ref<Object> MG42;
  Ref<Object> L39LahtiAT;
  Ref<Object> PzB39AT;
  Ref<Object> PTRD41AT;
  Ref<Object> Panzerfaust;
  Ref<Object> PanzerfaustRocket;
  Ref<Object> PanzerschreckRPzB54;
  Ref<Object> FlareGun;
  Ref<Object> Skiis;
  Ref<Object> BMWR75;
  Ref<Object> UralM72;
};

}  // namespace motti
