#include "content/player/player.h"

#include "common/layers.h"
#include "common/tags.h"
#include "content/effects/effects.h"
#include "content/figures/player_hands.h"
#include "content/player/rounds.h"
#include "content/scenes/battle.h"
#include "content/sounds/speakers.h"
#include "platform/animation/animator.h"
#include "platform/audio/listener.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "player/horse_manager.h"
#include "player/hospital_manager.h"
#include "player/player_detect.h"
#include "player/player_detect_command.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "player/player_tools.h"
#include "player/weapons/ammo_pool_ai.h"
#include "player/weapons/ammo_pool_mg.h"
#include "player/weapons/musket_projectile.h"
#include "player/weapons/musket_tool_control.h"
#include "shell/camera_main_control.h"
#include "shell/camera_manager.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

using namespace theme;

// With these he walks at 4.5 m/s.
constexpr BodySettings kBuild{.Mass = 70, .Drag = 1, .AngularDrag = 0.5f, .Constraints = kRotationFrozen};
constexpr float kFooting = 0.3f;
constexpr float kEyeHeight = 1.65f;

PlayerMotor& AddBody(Object& player) {
  player.SetTag(tags::kPlayer);
  player.SetLayer(layers::kPlayer);
  PlayerMotor& motor = player.Add<PlayerMotor>();
  motor.FromPlayerStats = PlayerStats::Instance;
  motor.PlayerCollider =
      player.Add<Collider>(Shape::Capsule(0.3f, PlayerMotor::kStandingHeight, {0, 0.9f, 0}), kFooting);
  motor.PlayerRigidbody = player.Add<Body>(kBuild);
  motor.PlayerAnimator = player.Add<Animator>();
  motor.MusketAudioSource = AddSpeaker(player, SoundKind::kShot);

  // It still touches a gun from its seat, and a horse from the saddle.
  Object& reach = player.AddChild("Reach", {0, 0.9f, 0});
  reach.Add<Trigger>(Shape::Sphere(2.5f));
  reach.Add<PlayerDetect>();
  Object& earshot = player.AddChild("Earshot");
  earshot.SetLayer(layers::kCommand);
  motor.CommandDetectCol = earshot.Add<Trigger>(Shape::Sphere(20));
  earshot.Add<PlayerDetectCommand>();
  return motor;
}

Object& AddEyes(const Battle& battle, PlayerMotor& motor) {
  // The rules put the head at its parent's origin when he stands.
  motor.Head = battle.Player.AddChild("Neck", kUp * kEyeHeight).AddChild("Head");
  Object& eyes = motor.Head->AddChild("Eyes");
  motor.HeadAnimator = AddHeadBob(eyes);
  eyes.Add<Listener>();

  Camera& camera = eyes.Add<Camera>();
  camera.Layers = LayerSet::All().Without({layers::kMapIcons});
  camera.CloseLayers = {layers::kHeld};
  motor.HeadCamera = camera;
  motor.OrderMarkerCamera = eyes.AddChild("OrderMarkerCamera");
  // The sky comes with its clouds, which leaves this one nothing to draw.
  motor.CloudCam = eyes.AddChild("CloudCam").Add<Camera>();
  motor.CloudCam->Behind = Backdrop::kNone;
  motor.CloudCam->Layers = {};

  battle.Managers.Add<CameraManager>().CameraMain = camera;
  CameraMainControl& view = battle.Managers.Add<CameraMainControl>();
  view.CameraMain = camera;
  view.FarClipPlaneQL = {500, 500, 500, 800, 1200};
  view.BinocularsFarClipPlaneQL = {1000, 1000, 1000, 1500, 2000};
  return eyes;
}

List<Ref<MusketProjectile>> MakeBullets(Object& folder, int count) {
  List<Ref<MusketProjectile>> bullets;
  while (bullets.Count() < count) {
    Object& bullet = SpawnUnder(folder, &templates::kBullet);
    bullet.Hide();
    bullets.Add(bullet.Get<MusketProjectile>());
  }
  return bullets;
}

void AddBulletPools(Object& managers) {
  Object& folder = NewObject("Bullets");
  managers.Add<AmmoPoolMG>().ProjectilesReady = MakeBullets(folder, 40);
  AmmoPoolAI& pool = managers.Add<AmmoPoolAI>();
  pool.RifleProjectilePrefab = &templates::kBullet;
  pool.RifleBulletsFolder = folder;
  pool.RifleBulletsReady = MakeBullets(folder, 100);
}

// Shots leave along the line of sight, wherever the model of the rifle happens to sway.
void AddRifle(Object& eyes, const PlayerHands& hands) {
  MusketToolControl& rifle = eyes.Add<MusketToolControl>();
  rifle.MusketAnimator = hands.RifleMovement;
  rifle.RamRodAnimator = hands.RamRodMovement;
  rifle.RamRod = hands.RamRod;
  rifle.Bayonet = hands.Bayonet;
  rifle.MusketFireParticles = AddHiddenEffect(*hands.RifleMuzzle, "Flash", effects::kMuzzleFlash);
  rifle.MusketSmokeParticles = AddHiddenEffect(*hands.RifleMuzzle, "Smoke", effects::kMuzzleSmoke);
  rifle.MusketSmokeLingerParticles = AddHiddenEffect(*hands.RifleMuzzle, "Cloud", effects::kMuzzleCloud);
  hands.RifleMovement->Bind<&MusketToolControl::ReloadSkillGainChance>("ReloadSkillGainChance", rifle);
}

void AddRiflePanel(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  ui.MusketRifleMenuButton = battle.Hud.Tile("Rifle", {"Rifle", "Винтовка"}, icons::kRifle, Docked(kWeaponDock, 50))
                                 .Click(&GameMainUI::GunButtonClick)
                                 .Disabled();
  const Piece rifle = battle.Hud.Group("MusketUI").Hidden();
  ui.MusketUI = rifle;
  rifle.Icon("Crosshair", icons::kCrosshair, Sized(36, 36), kInk.WithAlpha(0.7f));
  ui.MusketFireButton = rifle.Tile("Fire", {"Fire", "Огонь"}, icons::kFire, kTrigger)
                            .Hold(&GameMainUI::FireMusketButtonDownClick, &GameMainUI::FireMusketButtonUpClick)
                            .FireKeys();
  ui.MusketReloadButton = rifle.Tile("Reload", {"Reload", "Зарядить"}, icons::kReload, kTrigger)
                              .Click(&GameMainUI::MusketReloadButtonClick)
                              .Hidden();
  ui.RifleAimButton = rifle.Tile("Aim", {"Aim", "Прицел"}, icons::kAim, Docked(kWeaponDock))
                          .Click(&GameMainUI::AimRifleButtonClick)
                          .Key("q");
  ui.OfficerUI = battle.Hud.Group("OfficerUI").Hidden();
}

// The rules start him with empty hands. A soldier would rather not be.
class DrawRifleAtStart final : public Component {
  void Started() override { GameMainUI::Instance->GunButtonClick(); }
};

}  // namespace

void AddPlayer(const Battle& battle) {
  PlayerMotor& motor = AddBody(battle.Player);
  Object& eyes = AddEyes(battle, motor);
  const PlayerHands hands = AddPlayerHands(eyes, PlayerSide());
  PlayerTools& tools = battle.Player.Add<PlayerTools>();
  tools.Rifles = hands.Rifles;
  tools.Musket = hands.Rifle;
  tools.Hammer = hands.Hammer;
  AddRifle(eyes, hands);
  AddRiflePanel(battle);
  AddBulletPools(battle.Managers);
  battle.Managers.Add<HospitalManager>();
  battle.Managers.Add<HorseManager>();
  battle.Player.Add<DrawRifleAtStart>();
}

}  // namespace motti
