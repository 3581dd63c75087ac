/*
 * Turns the sticks and keys into the player's movement. Frame copies the sticks into public fields
 * through Publish, and the movement code reads those copies: Move turns, looks and walks, while
 * AimWithLeftStick takes over for a man who aims and may not move. Walking pushes the physics body
 * with forces, but turning sets its angles directly. Step keeps SlopeAngle fresh for Walk, and
 * MainTimer keeps track of the terrain underfoot. The low stances reshape the capsule and make the
 * body kinematic, so StandUp has to run before forces can move him again.
 */
#include "player/player_motor.h"

#include "artillery/artillery_manager.h"
#include "common/sectors.h"
#include "common/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/store/store.h"
#include "player/player_stats.h"
#include "player/player_tools.h"
#include "player/weapons/musket_tool_control.h"
#include "player/weapons/suomi_kp31_ui.h"
#include "shell/campaign_keys.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/load_manager.h"
#include "shell/sound_clips.h"
#include "shell/sound_manager.h"
#include "terrain/terrain_mod_manager.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/aircraft/airplane_manager.h"
#include "vehicles/aircraft/airplane_ui.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/tanks/tank_manager.h"

namespace motti {
namespace {

constexpr float kTurnRate = 100;  // degrees a second at full lean, for the head too
constexpr float kTopSkiingSpeed = 14;
constexpr int kStepsBetweenSlopeProbes = 6;
constexpr float kLowHeight = 1;     // of his capsule, seated or lying
constexpr float kLyingEyes = 0.4f;  // above the ground

Tool ToolInHand() { return PlayerTools::Instance->ActiveTool; }

// Angles run from 0 to 360, so a lean of 10 degrees back reads as 350 and needs the second test.
bool IsNearlyUpright(float pitch) { return pitch < 45 || pitch > 315; }

// The farther the stick leans, the faster he turns for each share of it.
float SteppedTurnFactor(float lean) { return lean < 0.3f ? 1.25f : lean < 0.45f ? 1.5f : lean < 0.6f ? 1.75f : 2; }

}  // namespace

void PlayerMotor::AimModeOn() {
  AimModeSpeedWalkFactor = 0.75f;
  AimModeSpeedAimFactor = 0.5f;
}

void PlayerMotor::AimModeOff() { AimModeSpeedWalkFactor = AimModeSpeedAimFactor = 1; }

void PlayerMotor::SitDown() {
  SetLowStance(true);
  Seated = true;
}

// Tipping his whole body onto its back would turn his eyes to the sky. He stays upright, and only his capsule lies
// down along his heading, behind his head, which sinks to a prone man's eyes.
void PlayerMotor::LieDown() {
  // This shapes an upright capsule and moves the head, so it has to come before the lines that
  // replace both.
  SetLowStance(true);
  const float radius = PlayerCollider->GetShape().Radius;
  // With a radius of 0.3 the centre lies 0.2 behind him and 0.3 up, so the capsule touches the
  // ground and reaches from 0.7 behind to 0.3 ahead.
  PlayerCollider->SetShape(Shape::Capsule(radius, kLowHeight, {0, radius, -kLowHeight / 2 + radius}, {90, 0, 0}));
  Head->SetLocalPosition({0, kLyingEyes - kEyeHeight, 0});
  Self().SetRotation(FromHeading(Self().Heading()));
  LyingDown = true;
}

void PlayerMotor::StandUp() {
  SetLowStance(false);
  // Drops any pitch and roll left from lying and keeps the heading. LyingDown must be read before
  // it is cleared below.
  if (LyingDown) Self().SetRotation(FromHeading(Self().Heading()));
  Seated = LyingDown = false;
}

// The capsule's centre sits at half its height, so its lower end stays at his feet. A height of 1
// lowers the head by 0.8, which puts his eyes at 0.85.
void PlayerMotor::SetHeight(float height) {
  Head->SetLocalPosition({0, height - kStandingHeight, 0});
  PlayerCollider->SetShape(Shape::Capsule(PlayerCollider->GetShape().Radius, height, kUp * (height / 2)));
}

void PlayerMotor::RightJoystickClick() {
  if (ToolInHand() == Tool::kAutomatic) {
    SuomiKP31UI::Instance->FireBurst();
  } else if (ToolInHand() == Tool::kRifle) {
    MusketToolControl& rifle = *MusketToolControl::Instance;
    const bool was_ready = rifle.ReadyToFire;
    rifle.FireMusket();
    // Only a shot that used up the readiness starts a reload, so a click on an unready rifle
    // starts none here.
    if (was_ready && !rifle.ReadyToFire) rifle.RifleReload();
  } else if (DrivingTank) {
    TankManager::Instance->ActiveTank->Get<TankControl>()->FireShot();
  } else if (Flying) {
    AirplaneManager::Instance->ActiveAirplaneControl->MachineGunFire();
  }
}

void PlayerMotor::RaycastMarkTarget() {
  const std::optional<RayHit> hit = CastRay(Head->Position(), Head->Forward(), 500, LayerSet::All(), &Self());
  if (!hit) return;
  ArtilleryManager::Instance->PlayerMarkPos = hit->Point;
  ArtilleryManager::Instance->PlayerMarkPosActive = true;
}

void PlayerMotor::Created() {
  Player = Self();
  if (LoadManager::Instance->LoadingGame && !LoadManager::Instance->Transferring) RestoreSavedPlace();
}

void PlayerMotor::Started() {
  PlayerPos = Position();
  StartLoop<&PlayerMotor::MainTimer>();
}

void PlayerMotor::Step() {
  if (++steps_since_probe_ < kStepsBetweenSlopeProbes) return;
  steps_since_probe_ = 0;
  const std::optional<RayHit> below = CastRay(Position(), kDown, 1.5f, LayerSet::All(), &Self());
  // Facing 20 degrees downhill gives 110, facing as much uphill gives 70. With no ground within
  // 1.5 he counts as on the level.
  SlopeAngle = below ? AngleBetween(-below->Normal, Self().Forward()) : 90;
}

void PlayerMotor::Frame() {
  // Runs even when he is out cold, so that readers of his place and the sticks do not get stale
  // values.
  Publish();
  // Out cold, his keys do nothing, as his buttons do nothing.
  if (FromPlayerStats->PlayerIsDead) return;
  ReadKeys();
  HeadAnimator->SetFloat("WalkSpeed", v);
  HeadAnimator->SetBool("Walk", v != 0);
  SoundFootsteps();

  // An automatic or AimMode lifts each of these holds. A man aiming a rifle without AimMode falls
  // through to the left stick, which then aims.
  const bool held_still = Mounted || LyingDown || Flying || Aiming;
  if (!held_still || ToolInHand() == Tool::kAutomatic || AimMode) {
    Move();
  } else if (Aiming && !Mounted) {
    AimWithLeftStick();
  }
}

void PlayerMotor::RestoreSavedPlace() {
  const auto saved = [](const char* stem) { return Use<Store>().GetFloat(CampaignKey(PlayerSide(), stem)); };
  const Vec3 position{saved("PlayerPosX"), saved("PlayerPosY"), saved("PlayerPosZ")};
  const float heading = saved("PlayerRotY");
  const bool on_a_map = Length(position) < sectors::kFarthestPlace;
  // One bad value rejects the whole saved place and leaves him where he is.
  if (IsFinite(position) && on_a_map && std::isfinite(heading)) Self().SetPose(position, FromHeading(heading));
}

void PlayerMotor::Publish() {
  const Input& input = Use<Input>();
  h = input.Horizontal();
  hR = input.HorizontalR();
  v = input.Vertical();
  vR = input.VerticalR();
  PlayerPos = Position();
  RotationY = Self().Heading();
  Speed = PlayerRigidbody->Speed();
}

void PlayerMotor::ReadKeys() const {
  const Input& input = Use<Input>();
  GameMainUI& hud = *GameMainUI::Instance;
  if (Flying && input.WasPressed("r")) AirplaneUI::Instance->RocketFireButtonClick();
  if (Flying && input.WasPressed("b")) AirplaneUI::Instance->BombReleaseButtonClick();

  if (hud.MusketUI->IsActive()) {
    if (input.WasPressed("r")) hud.MusketReloadButtonClick();
  } else if (hud.OfficerUI->IsActive()) {
    if (input.WasPressed("space")) hud.RevolverButtonDown();
    if (input.WasReleased("space")) hud.RevolverButtonUp();
    if (input.WasPressed("r")) hud.RevolverReloadButtonClick();
  }
}

void PlayerMotor::SoundFootsteps() {
  Speaker& steps = *SoundManager::Instance->FootStepsSource;
  const bool winter = GameManager::Instance->Winter;
  const bool on_motorcycle = OnSkiis && !winter;
  steps.Pitch = OnSkiis ? 0.5f + 0.05f * Speed + (on_motorcycle ? 0.25f * v : 0) : 0.4f + 0.25f * Speed;
  if (!Mounted) steps.Volume = on_motorcycle ? 0.25f + 0.012f * Speed : 0.03f + 0.015f * Speed;

  const bool standing = Speed < 0.1f;
  if (standing && std::abs(h) < 0.1f) {
    if (steps.IsPlaying()) steps.Volume -= kFrameTime;
    if (steps.Volume < 0.01f) steps.Stop();
  } else {
    // When he sidesteps from a stand, the pitch follows the stick. The motorcycle keeps its engine
    // pitch.
    if (standing && !on_motorcycle) steps.Pitch = std::abs(h);
    if (!steps.IsPlaying()) steps.Play();
  }

  // The exchange comes last, so a change made while he is mounted or below -1.5 is not recorded
  // yet, and the clip is still swapped afterwards.
  if (Mounted || PlayerPos.y < -1.5f || std::exchange(ski_sound_set_, OnSkiis) == OnSkiis) return;
  const SoundClips& clips = *SoundClips::Instance;
  steps.Stop();
  steps.Clip = !OnSkiis ? clips.FootStepsGrassMarchLowMix : winter ? clips.Skiing : clips.BMWR75_Idle;
}

void PlayerMotor::Move() {
  // Behind an anti-tank rifle the sticks are the rifle's.
  if (L39LahtiOperating || (h == 0 && v == 0 && hR == 0 && vR == 0)) return;
  if (!Sailing && !UsingCannon) {
    TurnAndStrafe();
    Look();
  }
  // Move returns early with all sticks at rest, so the levelling waits until one moves.
  if (AimCorrecting) CorrectAim();
  if (!Seated && !InBalloon && !Sailing) Walk();
}

void PlayerMotor::TurnAndStrafe() {
  const bool legacy = GameManager::Instance->JoystickMode == JoystickMode::kLegacy;
  // The legacy mode turns with the left stick while the right one rests.
  if (legacy && std::abs(hR) <= 0.001f) return Turn(h);
  if (OnSkiis) return Turn(hR);

  const float force = Speed > 2.5f ? 17000 : 74000;
  PlayerRigidbody->AddLocalForce(kRight * (h * kFrameTime * SpeedMultiplier * force));
  if (hR != 0) Turn(legacy ? hR : hR * SteppedTurnFactor(std::abs(hR)));
}

void PlayerMotor::Turn(float amount) {
  const float turn = amount * kFrameTime * kTurnRate * AimModeSpeedAimFactor * SkiingTurnSpeedFactor;
  // Pitch is zeroed with each turn. On skis he also banks: full lean at a speed of 10 rolls him by
  // 5 degrees.
  Self().SetAngles({0, Self().Heading() + turn, OnSkiis ? -0.5f * amount * Speed : 0});
}

void PlayerMotor::Look() {
  const float pitch = Self().Angles().x;
  if (IsNearlyUpright(pitch) || (pitch > 180 ? vR < 0 : vR > 0)) {
    PitchHead(-vR * kFrameTime * kTurnRate * AimModeSpeedAimFactor);
  }
}

// Aiming tilts the whole body. This stands it up again.
void PlayerMotor::CorrectAim() {
  const Vec3 angles = Self().Angles();
  const bool leans_forward = angles.x > 1 && angles.x < 100;
  const bool leans_back = angles.x > 260 && angles.x < 359;
  AimCorrecting = leans_forward || leans_back;
  if (!AimCorrecting) return;
  Self().SetAngles({0, angles.y + h * kFrameTime * 75 * SkiingTurnSpeedFactor, leans_back ? angles.z : 0});
  PitchHead(leans_forward ? -1 : 1);
}

void PlayerMotor::Walk() {
  // On level ground both factors are 1. Facing 20 degrees downhill the angle is 110, so skis get a
  // factor of 1.22 and legs 0.82.
  const float downhill = SlopeAngle / 90;
  const float uphill = SlopeAngle > 0 ? 90 / SlopeAngle : 1;
  const float walking = uphill * AimModeSpeedWalkFactor * CrouchSpeedWalkFactor;
  float force = walking * 22000;  // backwards, or while he reloads
  if (OnSkiis) {
    // At top speed the push stops. Below it the slope counts squared going forward: 110 gives 1.49
    // times 15000, about 22400.
    force = Speed >= kTopSkiingSpeed ? 0 : v > 0 ? Squared(downhill) * 15000 : downhill * 13000;
  } else if (v > 0 && MovingCannon) {
    force = uphill * 17750;
  } else if (v > 0 && !ReloadingMusket) {
    force = walking * (Speed <= 2 ? 52000 : 26000);
    // Stuck against something, he hops.
    if (v > 0.85f && Speed < 0.01f) PlayerRigidbody->AddLocalForce(kUp * random::Float(10000, 12500));
  }
  PlayerRigidbody->AddLocalForce(kForward * (v * kFrameTime * force * SpeedMultiplier));
}

void PlayerMotor::AimWithLeftStick() {
  const float rate = GameManager::Instance->SensitivityAim * 0.1f * kFrameTime;
  const Vec3 angles = Self().Angles();
  const bool upright = IsNearlyUpright(angles.x);
  if (!upright && !(angles.x > 180 ? v > 0 : v < 0)) return;

  const bool scoped = upright && ToolInHand() == Tool::kSniperRifle;
  const float pitch = v * rate * (scoped ? -15 : -25);
  const float heading = angles.y + h * rate * (scoped ? 12 : 19);
  PitchHead(pitch);
  // Without a scope the body and the head tip by the same amount, so the view pitches twice as
  // far. This leaves the tilt that CorrectAim removes. With the sniper rifle only the head
  // pitches.
  Self().SetAngles(upright && !scoped ? Vec3(angles.x + pitch, heading, angles.z) : Vec3(0, heading, 0));
}

void PlayerMotor::PitchHead(float degrees) {
  // A stored 350 becomes -10 first. Clamped as it stands, it would snap to 90.
  const float pitch = AngleDifference(0, Head->LocalAngles().x) + degrees;
  Head->SetLocalAngles({Clamp(pitch, -90, 90), 0, 0});
}

void PlayerMotor::SetLowStance(bool low) {
  SetHeight(low ? kLowHeight : kStandingHeight);
  // A kinematic body ignores forces, so in a low stance he stays where he is.
  PlayerRigidbody->SetKinematic(low);
}

Loop PlayerMotor::MainTimer() {
  while (true) {
    co_await Seconds(1);
    if (ToolInHand() != Tool::kBinoculars) RaycastTerrain();
  }
}

void PlayerMotor::RaycastTerrain() const {
  // From 0.5 above his feet the ray reaches 1.5 below them. If it meets something other than
  // terrain first, the known terrain stays unchanged.
  const std::optional<RayHit> hit = CastRay(Position() + Self().Up() * 0.5f, -Self().Up(), 2, LayerSet::All(), &Self());
  if (hit && hit->Other->HasTag(tags::kTerrain)) TerrainModManager::Instance->TerrainMain = hit->Ground;
}

}  // namespace motti
