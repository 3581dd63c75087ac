// Wires what the player holds to the rules that work it.
#include "common/layers.h"
#include "content/artillery/mines.h"
#include "content/effects/effects.h"
#include "content/figures/player_hands.h"
#include "content/models/palette.h"
#include "content/player/grenades.h"
#include "content/player/melee.h"
#include "content/player/parts.h"
#include "content/player/rounds.h"
#include "content/scenes/battle.h"
#include "content/screens/shown_while.h"
#include "content/sounds/nature.h"
#include "content/sounds/speakers.h"
#include "platform/animation/animator.h"
#include "platform/render/lamp.h"
#include "player/player_motor.h"
#include "player/player_tools.h"
#include "player/weapons/hand_grenade_tool_control.h"
#include "player/weapons/musket_tool_control.h"
#include "player/weapons/revolver_tool_control.h"
#include "player/weapons/saber_tool_control.h"
#include "player/weapons/weld_tool_control.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

void StockTools(PlayerTools& tools, Object& eyes, const PlayerHands& hands) {
  // Starts with all twelve entries unlocked.
  tools.WeaponsToolsUnlocked = List<bool>::Filled(12, true);
  tools.LandMinePrefab = &templates::kPlantedMine;
  tools.LandMineTool = hands.Mine;
  tools.Hammer = hands.Hammer;
  tools.Lamp = hands.Lantern;
  tools.Saber = hands.Saber;
  tools.RevolverLeMat = hands.Revolver;
  tools.FlareGun = hands.FlarePistol;
  tools.Rifles = hands.Rifles;
  tools.Musket = hands.Rifle;
  tools.WhitworthRifle = hands.SniperRifle;
  tools.SuomiKP31 = hands.Suomi;
  tools.MP40 = hands.Mp40;
  tools.PPSh41 = hands.Ppsh41;
  tools.DP27 = hands.Dp27;
  tools.MG42 = hands.Mg42;
  tools.L39LahtiAT = hands.LahtiL39;
  tools.PzB39AT = hands.PzB39;
  tools.PTRD41AT = hands.Ptrd41;
  tools.Panzerfaust = hands.Panzerfaust;
  tools.PanzerfaustRocket = hands.PanzerfaustWarhead;
  tools.PanzerschreckRPzB54 = hands.Panzerschreck;
  // These three fields share one empty object, so none of them is left unset. Whatever is done to
  // one is done to all three.
  tools.HenryRepeater = tools.SpencerRepeater = tools.RevolverColt = eyes.AddChild("NeverIssued");
}

// The rules go on the eyes, while the flash, smoke and cloud hang on the model's muzzle and move
// with it.
void AddRifle(Object& eyes, const PlayerHands& hands) {
  MusketToolControl& rifle = eyes.Add<MusketToolControl>();
  rifle.MusketAnimator = hands.RifleMovement;
  rifle.RamRodAnimator = hands.RamRodMovement;
  rifle.RamRod = hands.RamRod;
  rifle.Bayonet = hands.Bayonet;
  rifle.MusketFireParticles = AddHiddenEffect(*hands.RifleMuzzle, "Flash", effects::kMuzzleFlash);
  rifle.MusketSmokeParticles = AddHiddenEffect(*hands.RifleMuzzle, "Smoke", effects::kMuzzleSmoke);
  rifle.MusketSmokeLingerParticles = AddHiddenEffect(*hands.RifleMuzzle, "Cloud", effects::kMuzzleCloud);
  // The method is bound by name, so the string must match the one the rifle's movement uses.
  hands.RifleMovement->Bind<&MusketToolControl::ReloadSkillGainChance>("ReloadSkillGainChance", rifle);
}

// One RevolverToolControl serves both the revolver and the flare pistol. They share an animator
// and a muzzle, and differ in the template that is fired.
void AddSideArms(Object& eyes, const PlayerHands& hands) {
  RevolverToolControl& revolver = eyes.Add<RevolverToolControl>();
  revolver.RevolverAnimator = hands.PistolMovement;
  revolver.BulletPrefab = &templates::kBullet;
  revolver.FlarePrefab = &templates::kSignalFlare;
  revolver.RevolverFireParticles = AddHiddenEffect(*hands.PistolMuzzle, "Flash", effects::kMuzzleFlash);
  revolver.RevolverSmokeParticles = AddHiddenEffect(*hands.PistolMuzzle, "Smoke", effects::kMuzzleSmoke);
  revolver.RevolverSmokeLingerParticles = AddHiddenEffect(*hands.PistolMuzzle, "Cloud", effects::kMuzzleCloud);
  eyes.Add<SaberToolControl>().SaberAnimator = hands.SaberMovement;
}

void AddTorch(Object& eyes, const PlayerHands& hands) {
  WeldToolControl& torch = eyes.Add<WeldToolControl>();
  torch.WeldTool = hands.Torch;
  torch.WeldParticles = AddHiddenEffect(*hands.TorchTip, "Sparks", effects::kWeldingSparks);
  // The sound goes on the sparks' object, so that object must be made first. At 2.5 times its
  // pitch, the clip of a burning fire serves for the torch.
  AddSound(*torch.WeldParticles, SoundKind::kAmbience, clips::kFireBurning).Pitch = 2.5f;
}

void LightLantern(Object& lantern) {
  Lamp& flame = lantern.AddChild("Flame", {0.27f, -0.1f, 0.8f}).Add<Lamp>();
  flame.Tint = palette::kLampLight;
  flame.HaloSize = 0;
  // The flame is a child of the lantern and is shown or hidden with it. The condition captures
  // nothing and looks up both singletons each time it runs.
  ShowWhile(lantern,
            [] { return PlayerTools::Instance->ActiveTool == Tool::kLamp && !PlayerMotor::Instance->L39LahtiCarried; });
}

}  // namespace

// False as soon as one of the six flags is set. Merely carrying the L39 does not count, only
// operating it; carrying it does hide the lantern. PlayerMotor::Instance must exist before this is
// called.
bool HasFreeHands() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  return !(player.UsingCannon || player.MovingCannon || player.DrivingTank || player.Flying || player.Sailing ||
           player.L39LahtiOperating);
}

// The rules sit on the eyes, so that shots leave along the line of sight however the model happens to sway.
void AddHandWeapons(const Battle& battle, Object& eyes) {
  Object& arms = eyes.AddChild("Arms");
  // Hides the models alone. The rules on the eyes lie outside this child, so they are not hidden
  // along with it while the player is at a gun or looking through the scope.
  ShowWhile(arms, [] { return HasFreeHands() && !GameMainUI::Instance->ScopeTexMalcolm->IsShown(); });
  // Must come before the calls below, which all take their models from it. It is a local, so they
  // copy the pointers they need and keep no reference to it.
  const PlayerHands hands = AddPlayerHands(arms, PlayerSide());
  // PlayerTools goes on the player, unlike the weapon rules, which go on the eyes.
  StockTools(battle.Player.Add<PlayerTools>(), eyes, hands);
  AddRifle(eyes, hands);
  AddSideArms(eyes, hands);
  AddTorch(eyes, hands);
  LightLantern(*hands.Lantern);
  AddPlayerEdges(eyes);
  StockGrenades(eyes.Add<HandGrenadeToolControl>());
}

}  // namespace motti
