/*
 * Puts the player together on the object that the battle supplies, and adds the managers that
 * serve him. AddBody makes the motor, AddEyes completes it with head and cameras, and the eyes
 * then carry the hand weapons. PlayerStats, BuildManager and the other singletons used here must
 * exist before AddPlayer is called.
 */
#include "content/player/player.h"

#include "common/layers.h"
#include "common/tags.h"
#include "content/figures/player_hands.h"
#include "content/player/parts.h"
#include "content/player/places.h"
#include "content/player/rounds.h"
#include "content/scenes/battle.h"
#include "content/sounds/speakers.h"
#include "economy/build_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/listener.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "player/boot_camp_manager.h"
#include "player/horse_manager.h"
#include "player/hospital_manager.h"
#include "player/player_detect.h"
#include "player/player_detect_command.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "player/weapons/ammo_pool_ai.h"
#include "player/weapons/ammo_pool_mg.h"
#include "player/weapons/l39_lahti_manager.h"
#include "player/weapons/musket_projectile.h"
#include "shell/camera_main_control.h"
#include "shell/camera_manager.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

// With these he walks at 4.5 m/s.
constexpr BodySettings kBuild{.Mass = 70, .Drag = 1, .AngularDrag = 0.5f, .Constraints = kRotationFrozen};
constexpr float kFooting = 0.3f;

// The motor comes first because the parts made after it are stored in it. Its head and cameras are
// still unset on return, and AddEyes fills them in.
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
  motor.MusketAudioSource->Gain = kOwnGain;

  // It still touches a gun from its seat, and a horse from the saddle.
  Object& reach = player.AddChild("Reach", {0, 0.9f, 0});
  reach.Add<Trigger>(Shape::Sphere(2.5f));
  reach.Add<PlayerDetect>();
  // A separate child, because its layer must differ from the body's and its 20 m sphere from the
  // 2.5 m one of his reach.
  Object& earshot = player.AddChild("Earshot");
  earshot.SetLayer(layers::kCommand);
  motor.CommandDetectCol = earshot.Add<Trigger>(Shape::Sphere(20));
  earshot.Add<PlayerDetectCommand>();
  return motor;
}

// The rules stand him on the horse. This sits him down in the saddle, from where he sees its head.
class SitsInSaddle final : public Component {
  void Frame() override {
    // On foot there may be no parent at all, so the reference is tested before its tag. A parent
    // that is not a horse, such as another seat, leaves the neck at standing height. In the saddle
    // it sits 0.35 lower and 0.3 further back.
    const Ref<Object> seat = PlayerMotor::Instance->Self().Parent();
    const bool riding = seat && seat->HasTag(tags::kHorse);
    Self().SetLocalPosition(riding ? Vec3(0, PlayerMotor::kEyeHeight - 0.35f, -0.3f) : kUp * PlayerMotor::kEyeHeight);
  }
};

// Neck, head and eyes are separate objects because each is moved by something else: the neck by
// SitsInSaddle, the head by the rules and the eyes by the head bob. On one object they would
// overwrite each other's position.
Object& AddEyes(const Battle& battle, PlayerMotor& motor) {
  // The rules put the head at its parent's origin when he stands.
  motor.Head = battle.Player.AddChild("Neck", kUp * PlayerMotor::kEyeHeight).AddChild("Head");
  motor.Head->Parent()->Add<SitsInSaddle>();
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
  // The two lists run in parallel, and at every index the binoculars see further: 500 becomes
  // 1000, and 1200 becomes 2000.
  view.FarClipPlaneQL = {500, 500, 500, 800, 1200};
  view.BinocularsFarClipPlaneQL = {1000, 1000, 1000, 1500, 2000};
  return eyes;
}

// Makes the bullets in advance and hides each at once, so that they wait in the folder instead of
// taking part in the battle. A count of zero gives an empty list.
List<Ref<MusketProjectile>> MakeBullets(Object& folder, int count) {
  List<Ref<MusketProjectile>> bullets;
  while (bullets.Count() < count) {
    Object& bullet = SpawnUnder(folder, &templates::kBullet);
    bullet.Hide();
    bullets.Add(bullet.Get<MusketProjectile>());
  }
  return bullets;
}

// The pools have separate lists but share one folder, which starts with 140 bullets. No bullet is
// in both lists, so neither pool can hand out one that the other is using.
void AddBulletPools(Object& managers) {
  Object& folder = NewObject("Bullets");
  managers.Add<AmmoPoolMG>().ProjectilesReady = MakeBullets(folder, 40);
  AmmoPoolAI& pool = managers.Add<AmmoPoolAI>();
  pool.RifleProjectilePrefab = &templates::kBullet;
  pool.RifleBulletsFolder = folder;
  pool.RifleBulletsReady = MakeBullets(folder, 100);
}

// The registry gets plain addresses. The templates are global constants, so these stay valid for
// the whole run.
void RegisterTemplates(TemplateRegistry& registry) {
  registry.FieldHospital = &templates::kFieldHospital;
  registry.PzB39 = &templates::kPzB39;
  registry.PTRD41 = &templates::kPTRD41;
  registry.L39Lahti = &templates::kL39Lahti;
  registry.PanzerschreckSupply = &templates::kPanzerschreckSupply;
  registry.PanzerfaustRocket60 = &templates::kPanzerfaustRocket60;
  registry.PanzerschreckRocket = &templates::kPanzerschreckRocket;
}

// The rules start him with empty hands. A soldier would rather not be.
class DrawRifleAtStart final : public Component {
  void Started() override {
    GameMainUI& hud = *GameMainUI::Instance;
    // Goes through the same handlers as the HUD's buttons, so the weapon and its panels change
    // together. Every branch but the sharpshooters starts with the rifle.
    GameManager::Instance->ArmyBranchType == ArmyBranch::kSharpshooter ? hud.SniperButtonClick() : hud.GunButtonClick();
  }
};

}  // namespace

void AddPlayer(const Battle& battle) {
  // Works from the inside out: body, then eyes, then weapons, since each step needs what the one
  // before returns.
  AddHandWeapons(battle, AddEyes(battle, AddBody(battle.Player)));
  AddRides(battle.Player);
  AddPlayerPanels(battle);
  AddBulletPools(battle.Managers);
  RegisterTemplates(*BuildManager::Instance);
  battle.Managers.Add<HospitalManager>();
  battle.Managers.Add<HorseManager>();
  battle.Managers.Add<BootCampManager>();
  battle.Managers.Add<L39LahtiManager>();
  // Its Started uses the HUD, so it is added after the panels and weapons are in place.
  battle.Player.Add<DrawRifleAtStart>();
}

}  // namespace motti
