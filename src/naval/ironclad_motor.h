// Moves a warship by forces: under the player's stick and the boiler's pressure, by its own brain, or on a tow.
// It also turns rudders and propellers and drives the smoke, the wake and the engine's sound.
#pragma once

#include <optional>

#include "platform/core/core.h"

namespace motti {

class IroncladAI;
class IroncladControl;
enum class BatterySide;

enum class ShipOpmode { kFree = 0, kEscort = 1 };  // an escort follows the flagship or charges ahead of it

class IroncladMotor final : public Component {
 public:
  void SetChargePosition();
  // Answers an order with the horn, a few seconds later.
  void FollowFlagshipSound();
  void UpdateDisplayText();
  // On `MainAudioSource`, if there is one.
  void PlayOnce(const Clip* clip, float volume = 1) const;

  Ref<IroncladControl> RefIroncladControl;
  Ref<IroncladAI> RefIroncladAI;  // may be absent
  float SpeedMultiplier = 0;      // scales every force and torque
  Ref<Speaker> MainAudioSource;
  Ref<Speaker> EngineAudioSource;
  Ref<Speaker> WaterAudioSource;

  bool PlayerSailingShip = false;
  bool NavColSailing = false;  // it sails by itself
  float Speed = 0;             // negative going astern
  bool Reverse = false;
  float TurnLeftRight = 0;      // what the shore sensors ask for; positive is to starboard
  bool AimRotateRight = false;  // which way it circles to bring a broadside to bear
  Vec3 Torque = kZero;          // the rudders follow it

  ShipOpmode Opmode = ShipOpmode::kFree;
  Ref<Object> FlagShip;
  bool ShipChargeForward = false;
  Vec3 ChargeForwardPosition = kZero;
  bool SailingToWaypoint = false;
  Vec3 Waypoint = kZero;

 private:
  void Started() override;
  void Step() override;
  void Frame() override;
  Loop MainTimer();
  void SpeedUpdate();
  void DelayedHornSound();

  void PlayerDrive();
  void SoundEngine(float load);
  void AIDrive();
  void Engage(const Object& target);
  bool FireAtShip(BatterySide side);
  void LandTargetsUpdate();
  void FollowFlagShipUpdate();
  void LeaveEscort();
  void TowUpdate();
  void TurnRudders();

  float Steam() const;
  std::optional<BatterySide> BatteryBearingOn(Vec3 direction, float arc) const;
  void TurnTo(Vec3 direction);
  Vec3 Turn(float rate);
  void Thrust(float share);

  Vec3 flagship_direction_ = kZero;  // to the flagship or the charge point
};

}  // namespace motti
