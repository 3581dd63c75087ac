#include "vehicles/aircraft/airplane_motor.h"

#include "common/tags.h"
#include "platform/audio/speaker.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/model.h"
#include "platform/terrain/terrain.h"
#include "player/player_motor.h"
#include "shell/game_manager.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"
#include "vehicles/aircraft/airplane_ai.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/aircraft/airplane_manager.h"
#include "vehicles/aircraft/airplane_ui.h"
#include "vehicles/rotator_generic.h"

namespace motti {

// Where the player's airplane and the pilot's differ. Forces and torques are multiplied by the frame time.
struct AirplaneMotor::Handling {
  float Thrust;
  Vec3 Torque;        // pitch, yaw, roll
  float StallHeight;  // a stall begins only above it
  float NoseUpPush;   // the stall's addition to the pitch stick
  float NoseDownPush;
};

namespace {

constexpr float kLiftPerSpeed = 16000;
constexpr float kExtraWeight = 170000;
constexpr float kThinningPerMetre = 0.0018f;
constexpr float kThrottleDeadBand = 0.25f;
constexpr float kLowHeight = 25;  // below it there is no stall, no alarm and no looking for targets
constexpr float kStallSpeed = 15;
constexpr float kAlarmSpeed = 18;
constexpr float kStreakSpeed = 30;
constexpr float kHarmlessSpeed = 25;
constexpr float kSurfaceThrow = 30;    // degrees at full stick
constexpr float kAboveTheForest = 30;  // metres over the ground where no tree reaches

// Metres from its foot to its top, or 0 for a felled one or one of no known kind.
float HeightOf(const Terrain& ground, const Tree& tree) {
  const auto kinds = ground.TreeKinds();
  if (tree.Kind < 0 || tree.Kind >= std::ssize(kinds) || !kinds[tree.Kind]->Look) return 0;
  return kinds[tree.Kind]->Look->GetBounds().High.y * tree.HeightScale;
}

}  // namespace

void AirplaneMotor::Started() {
  WeightCompensationFactor = RefAirPlaneAI->Faction == Side::kSoviet ? 0.85f : 1;
  FrameCounter = random::Int(0, MaxFrameCount);
}

void AirplaneMotor::Frame() {
  AirplaneControl& airplane = *RefAirPlaneControl;
  if (airplane.Destroyed) return;
  airplane.UpdateHP();
  if (!airplane.EngineOn) return;

  AirSpeed = PlaneRigidbody->Speed();
  Propellar->Speed = EngineThrottle * 60;
  if (Propellar2) Propellar2->Speed = Propellar->Speed;
  TimeSinceGroundTouched += kFrameTime;
  if (airplane.PlayerInPlane) {
    FlyByPlayer();
  } else if (airplane.PilotAI) {
    FlyByPilot();
  }
  if (AirSpeed > kHarmlessSpeed) MeetTrees();
  SoundEngine();
}

void AirplaneMotor::FlyByPlayer() {
  constexpr Handling kHandling{1800000, {220000, 80000, 220000}, kLowHeight, 1.2f, 0.5f};
  const PlayerMotor& player = *PlayerMotor::Instance;
  const Sticks sticks{player.h, player.v, player.hR, player.vR};
  if (Use<Input>().WasPressed("space")) AirplaneUI::Instance->MachineGunFireButtonDownClick();

  ChangeThrottle(sticks.Throttle - Clamp(sticks.Throttle, -kThrottleDeadBand, kThrottleDeadBand));
  if (TimeSinceGroundTouched > 2) EngineThrottle = std::max(EngineThrottle, 0.0f);
  if (AirSpeed < kAlarmSpeed && Position().y > kLowHeight) {
    SoundSources2D::Instance->PlaySound(SoundClips::Instance->AirplaneStallAlarm, 0.4f, 0.5f);
  }
  Fly(sticks, kHandling, WeightCompensationFactor * GameManager::Instance->SensitivityFlight);
  RefAirPlaneControl->CloudParticles->SetShown(AirSpeed > kStreakSpeed);
  MoveControlSurfaces(sticks);
}

void AirplaneMotor::FlyByPilot() {
  constexpr Handling kHandling{1900000, {300000, 200000, 300000}, 100, 0.6f, 0.25f};
  const AirplaneAI& pilot = *RefAirPlaneAI;
  const Sticks sticks{pilot.h, pilot.v, pilot.hR, pilot.vR};
  ChangeThrottle(sticks.Throttle);
  Fly(sticks, kHandling, 1);
}

void AirplaneMotor::ChangeThrottle(float rate) {
  EngineThrottle = Clamp(EngineThrottle + rate * kFrameTime * 0.5f, -0.5f, 1);
}

void AirplaneMotor::Fly(const Sticks& sticks, const Handling& handling, float authority) {
  UpdateStall(handling);
  const float air = Clamp01(1 - kThinningPerMetre * Position().y);
  const float thrust = handling.Thrust * EngineThrottle * SpeedFactor;
  const float lift = kLiftPerSpeed * AirSpeed * LiftFactor;
  PlaneRigidbody->AddLocalForce(Vec3(0, lift, thrust) * (air * kFrameTime));
  PlaneRigidbody->AddForce(kDown * (kExtraWeight * kFrameTime));
  const Vec3 turn{sticks.Pitch + StallVrAddition, sticks.Yaw, -sticks.Roll};
  PlaneRigidbody->AddLocalTorque(turn * handling.Torque * (authority * kFrameTime));
  MoveChaseCamera(sticks);
}

void AirplaneMotor::UpdateStall(const Handling& handling) {
  if (AirSpeed >= kStallSpeed || Position().y <= kLowHeight) {
    Stalling = false;
    StallVrAddition = 0;
  } else if (!Stalling && Position().y > handling.StallHeight) {
    Stalling = true;
    StallVrAddition = Self().Angles().x > 180 ? handling.NoseUpPush : handling.NoseDownPush;
  }
}

void AirplaneMotor::MoveChaseCamera(const Sticks& sticks) const {
  Object& camera = *RefAirPlaneControl->CameraRear;
  if (!camera.IsShown()) return;
  const Vec3 rest = RefAirPlaneControl->CameraRearLocalPos;
  camera.SetLocalPosition({0.5f * (sticks.Yaw + sticks.Roll), rest.y + 0.5f * sticks.Pitch, rest.z});
  camera.SetLocalAngles({-sticks.Pitch, sticks.Yaw, 12 * sticks.Roll});
}

// Each hinge is at rest when it points straight up.
void AirplaneMotor::MoveControlSurfaces(const Sticks& sticks) const {
  Rudder->SetLocalAngles({-90, 0, -kSurfaceThrow * sticks.Yaw});
  Elevator->SetLocalAngles({-90 - kSurfaceThrow * sticks.Pitch, 0, 0});
  const bool finnish = RefAirPlaneAI->Faction == Side::kFinnish;
  RollL->SetLocalAngles({-90 - kSurfaceThrow * sticks.Roll, finnish ? 6 : -8 * sticks.Roll, 0});
  RollR->SetLocalAngles({-90 + kSurfaceThrow * sticks.Roll, finnish ? -6 : -8 * sticks.Roll, 0});
}

void AirplaneMotor::SoundEngine() const {
  Speaker& engine = *EngineAudioSource;
  if (!engine.Clip) engine.Clip = SoundClips::Instance->AirplaneEngineIdle;
  engine.Pitch = (AirSpeed * 0.024f + 0.6f) * std::abs(EngineThrottle) * 0.5f + 0.5f;
  if (!engine.IsPlaying()) engine.Play();
}

// The detectors are live for one step in each round of the counter.
void AirplaneMotor::Step() {
  AirplaneAI& pilot = *RefAirPlaneAI;
  if (RefAirPlaneControl->Passive || pilot.AirSupporting) return;
  if (FrameCounter++ == 0) {
    pilot.TargetDetectGroundColliderOff();
    pilot.TargetDetectAirColliderOff();
  }
  if (FrameCounter < MaxFrameCount || Position().y <= kLowHeight) return;
  if (!RefAirPlaneControl->IsBomber()) pilot.TargetDetectAirColliderOn();
  if (!pilot.TargetMainAir) pilot.TargetDetectGroundColliderOn();
  FrameCounter = 0;
}

// The forest is drawn and felled as part of the terrain, and only men and wheels meet its trunks, so a low pass is
// tested against the trees under the wings here. A tree is struck as an obstacle as tall as itself.
void AirplaneMotor::MeetTrees() {
  const Vec3 place = Position();
  const std::optional<float> floor = GroundHeight(place);
  if (!floor || place.y - *floor > kAboveTheForest) return;
  // Along the wings, and each tile of ground knows only its own trees.
  const Vec3 wing = Normalised(Level(Self().Right())) * HalfSpan;
  for (const Vec3& point : {place - wing, place, place + wing}) {
    const Ref<Terrain> ground = TerrainAt(point);
    if (!ground) continue;
    for (const int index : ground->TreesNear(point, HalfSpan / 2)) {
      const Tree& tree = ground->Trees()[index];
      const float height = HeightOf(*ground, tree);
      if (height > 0 && place.y < ground->FootOf(tree).y + height) return Strike(height);
    }
  }
}

void AirplaneMotor::Hit(const Contact& contact) {
  if (AirSpeed <= kHarmlessSpeed || !contact.Other.HasTag(tags::kTerrain)) return;
  Strike(contact.Other.LocalPosition().y);
}

void AirplaneMotor::Strike(float obstacle_height) {
  TimeSinceGroundTouched = 0;
  if (RefAirPlaneControl->PilotAI) {
    if (AirSpeed > 38 || obstacle_height > 0.25f) RefAirPlaneControl->Crash();
    return;
  }
  const bool gentle = AirSpeed <= 35 && std::abs(AngleDifference(0, Self().Angles().x)) < 30;
  if (AirplaneManager::Instance->ActiveAirplane && (!gentle || obstacle_height > 0.5f)) RefAirPlaneControl->Crash();
}

}  // namespace motti
