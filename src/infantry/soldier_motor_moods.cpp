// What a man on foot does and feels between steps: idling, talking, playing, raising his weapon, panic and cold.
#include "infantry/soldier_ai.h"
#include "infantry/soldier_motor.h"
#include "infantry/soldier_sounds.h"
#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/render/sign.h"
#include "player/player_motor.h"
#include "shell/game_manager.h"
#include "shell/soldier_voices.h"
#include "shell/sound_clips.h"
#include "terrain/weather_manager.h"

namespace motti {
namespace {

// At exactly 25 a man still panics; he rallies only above it.
constexpr float kPanicMorale = 25;
constexpr float kFreezingWarmth = 0.2f;
constexpr float kStuckSpeed = 0.01f;
constexpr int kLongestDetour = 5;  // seconds

}  // namespace

// Water and morale come before the switch because either can change Opmode, and the switch then
// acts on the new mode in the same round. Panic has no case of its own, so a panicking man gets
// only those two checks. The wait is drawn anew each time, which keeps men from acting in step.
Loop SoldierMotor::IdleSpeedTimer() {
  while (true) {
    co_await Seconds(random::Float(1, MotorTimerSeconds));
    KeepOutOfWater();
    UpdateMorale();
    switch (Opmode) {
      case SoldierOpmode::kIdle:
        WhileIdle();
        break;
      case SoldierOpmode::kFollow:
        WhileFollowing();
        break;
      case SoldierOpmode::kFire:
        WhileFiring();
        break;
      case SoldierOpmode::kAdvance:
        WhileAdvancing();
        break;
      case SoldierOpmode::kManGun:
        WhileGoingToGun();
        break;
      default:
        break;
    }
  }
}

// Height 0 is the water line. LastDryPosition is written only while he idles above it, so it still
// holds the last dry spot once he has gone in. In other modes both fields keep their old values.
void SoldierMotor::KeepOutOfWater() {
  if (Opmode != SoldierOpmode::kIdle) return;
  ReturningToDryLand = Position().y <= 0;
  if (ReturningToDryLand) {
    Opmode1();
  } else {
    LastDryPosition = Position();
  }
}

void SoldierMotor::WhileIdle() {
  SpeedCurrent = random::Float(SpeedMinPct, SpeedMax);
  if (NearPlayer && Brain()->Targets->IsEmpty()) PassTheTime();
  if (InFormation) Self().SetLocalRotation(kUnturned);
  if (!Artillerist) HumanAnimator->SetBool("Aim", false);
  // PlayMarch loops the drum clip, so it would go on sounding after he has halted unless it is
  // stopped here.
  if (Musician && !BanjoType) MainAudioSource->Stop();
  // MoveActivity is the chance to walk: at 0.3 he stands still in about seven rounds of ten.
  if (!random::Chance(MoveActivity)) SpeedCurrent = 0;
  RotationSpeed = random::Chance(0.4f) ? random::Float(-0.6f, 0.6f) * RotationSpeedFactor : 0;
}

void SoldierMotor::PassTheTime() {
  const Side side = Brain()->Faction;
  if (!Officer && (Musician || BanjoType)) {
    const bool settled_in = World::Current().SceneTime() > BySide(side, 60, 30);
    if (!MainAudioSource->IsPlaying() && settled_in && random::Chance(0.05f)) Shout(soldier_sounds::IdleTune(side));
  } else if (FeelsLikeTalking(0.05f)) {
    // The rare lines come in 0.6 percent of the times he talks. With the 0.05 chance above, that
    // is about 3 rounds in 10,000. A Finnish private who draws one stays silent instead.
    if (random::Chance(0.994f)) {
      Say(VoicesOf(side).IdleVoices);
    } else if (Officer || side != Side::kFinnish) {
      Say(VoicesOf(side).IdleRareVoices);
    }
  }
}

void SoldierMotor::WhileFollowing() {
  RotationSpeed = random::Float(-0.8f, 0.8f) * RotationSpeedFactor;
  SpeedCurrent = random::Float(0.9f * SpeedMax, SpeedMax);
  if (Musician) {
    PlayMarch();
  } else if (NearPlayer && FeelsLikeTalking(0.015f)) {
    const SoldierVoices& voices = VoicesOf(Brain()->Faction);
    Say(Speed > 0.2f ? voices.OnFollowVoices : voices.FollowStandingVoices);
  }
  // He wants nearly full speed here, so hardly moving while still far off means that something
  // blocks him. The distance test keeps a man who has caught up from hopping on the spot.
  if (Speed <= kStuckSpeed && IsFartherThan(20)) Jump();
}

void SoldierMotor::WhileFiring() {
  RotationSpeed = random::Float(-0.8f, 0.8f) * RotationSpeedFactor;
  SpeedCurrent = 0;
  if (!Brain()->TargetMain) {
    if (Aiming) StopAiming();
    return;
  }
  // Kneeling is drawn anew each round, so a man who already aims standing may still go down on one
  // knee later. Without that draw an aiming man has nothing left to change and returns below.
  // Officers never kneel.
  const bool kneels = !Officer && random::Chance(0.3f);
  if (Aiming && !kneels) return;
  HumanAnimator->SetBool(kneels ? "AimCrouching" : "Aim", true);
  Aiming = true;
  if (Officer) return;
  Musket->SetRotation(Self().Rotation());
  HoldSkiPoles(false);
}

void SoldierMotor::WhileAdvancing() {
  if (Musician) PlayMarch();
  if (!Officer && Brain()->Targets->IsEmpty() && FeelsLikeTalking(0.02f)) Say(VoicesOf(Brain()->Faction).Opmode3Voices);
  if (Speed > kStuckSpeed) return;
  Jump();
  TurnAside(random::Chance(0.5f) ? 90 : -90);
}

void SoldierMotor::WhileGoingToGun() {
  SpeedCurrent = random::Float(0.9f * SpeedMax, SpeedMax);
  const Ref<Object> post = Brain()->CannonCrewPos;
  if (Speed > kStuckSpeed || !IsFartherThan(kGunPostReach) || !post) return;
  // Coming from the muzzle side he walks into the shield or under the barrel: he goes round on the side of his post.
  const Vec3 side_of_post = post->Position() - post->Parent()->Position();
  Jump();
  // The sign of the product tells on which side of him the post lies. With his right at (1, 0, 0)
  // and the post 2 along x from its parent, it is 2 and he turns by 90; at -2 he turns by -90.
  TurnAside(Dot(Self().Right(), side_of_post) >= 0 ? 90 : -90);
}

// The step counter goes below zero by up to five seconds' worth of steps. At 50 steps a second, a
// draw of 150 leaves it at -150, three seconds short of zero.
void SoldierMotor::TurnAside(float degrees) {
  Self().Turn({0, degrees, 0});
  // He keeps to the new heading for long enough to get round a house.
  steps_since_aim_ = -random::Int(0, kLongestDetour * kStepsPerSecond);
}

// A speaker that is already playing rules out talk, so a new line does not cut off a tune or an
// earlier line.
bool SoldierMotor::FeelsLikeTalking(float chance) const {
  return !Doctor && !MainAudioSource->IsPlaying() && random::Chance(chance);
}

void SoldierMotor::Say(const List<const Clip*>& lines) {
  MainAudioSource->Pitch = random::Float(0.85f, 1.15f);
  Shout(random::Pick(lines));
}

// Called every round, so it must leave a playing speaker alone or the march would start over each
// time. Drums loop; a banjo player starts a single tune in about one silent round of ten.
void SoldierMotor::PlayMarch() {
  Speaker& instrument = *MainAudioSource;
  if (instrument.IsPlaying()) return;
  if (BanjoType) {
    if (random::Chance(0.1f)) Shout(soldier_sounds::MarchingTune(Brain()->Faction));
    return;
  }
  instrument.Clip = SoundClips::Instance->DrumsMarch;
  instrument.MinDistance = 12;
  instrument.Loops = true;
  instrument.Play();
}

// Recovery comes before the tests. From 24, a flag bearer nearby lifts him to 28 and he is spared
// or rallies at once; without one he reaches 25, which still counts as panic. The limits stop the
// growth at about 100: 96 + 4, or 99.5 + 1.
void SoldierMotor::UpdateMorale() {
  if (Morale <= (FlagBearerNear ? 96 : 99.5f)) Morale += FlagBearerNear ? 4 : 1;
  const bool panicking = Opmode == SoldierOpmode::kPanic;
  if (Morale <= kPanicMorale && !panicking) Panic();
  if (Morale > kPanicMorale && panicking) Rally();
}

void SoldierMotor::Panic() {
  FootBrain& brain = *Brain();
  // Has to be stored before Opmode10 changes the mode, as Rally goes back to it.
  OpmodeBeforePanic = Opmode;
  Opmode10();
  if (random::Chance(0.4f)) Shout(soldier_sounds::PanicCry(brain.Faction));
  brain.DisplayStateText->Get<Sign>()->SetText("!");
  brain.DisplayStateText->Show();
  brain.RetreatPostion = Position() + Vec3{random::Int(-300, 300), 0, random::Int(-300, 300)};
}

// Idle, follow and advance are entered again through their own methods; any other mode is merely
// put back in the field.
void SoldierMotor::Rally() {
  Opmode = OpmodeBeforePanic;
  if (Opmode == SoldierOpmode::kIdle) Opmode0();
  if (Opmode == SoldierOpmode::kFollow) Opmode1();
  if (Opmode == SoldierOpmode::kAdvance) Opmode3();
  Brain()->DisplayStateText->Hide();
}

Loop SoldierMotor::ColdTimer() {
  while (true) {
    co_await Seconds(10);
    FreezeEffect();
  }
}

void SoldierMotor::FreezeEffect() {
  const WeatherManager& weather = *WeatherManager::Instance;
  const Side side = Brain()->Faction;
  Object& mark = *Brain()->DisplayStateText;
  Sign& sign = *mark.Get<Sign>();
  TemperatureFactor += weather.WarmthChange(side, weather.Temperature);

  if (TemperatureFactor >= kFreezingWarmth) {
    // While he panics the mark belongs to the panic, so warmth must not hide it.
    if (!mark.IsShown() || Opmode == SoldierOpmode::kPanic) return;
    // Text and tint are put back before hiding because Panic sets only the text, and its mark
    // would otherwise keep the tint of the cold.
    sign.SetText("!");
    sign.Tint = weather.ColdTempColorWhite1;
    mark.Hide();
    return;
  }
  // One chance in a hundred every ten seconds comes to a fire about every 1,000 seconds for each
  // freezing man near the player.
  if (!Officer && random::Chance(0.01f) && Distance(Position(), PlayerMotor::Instance->PlayerPos) < 250) {
    FromSoldierAI->BuildCampFire();
  }
  // A mark already on show is left as it is, so the star of the cold does not replace the sign of
  // panic.
  if (side == PlayerSide() && NearPlayer && !mark.IsShown()) {
    sign.SetText("*");
    sign.Tint = weather.ColdTempColor(10);
    mark.Show();
  }
}

}  // namespace motti
