// The triggers that collect a weapon's targets. They differ in what they take an interest in: each names all the tags
// that its Entered weighs, and its trigger hears of nothing else.
#pragma once

#include <array>

#include "common/tags.h"
#include "platform/core/core.h"

namespace motti {

class CannonAI;
class CannonControl;
class GatlingGunAI;
class GatlingGunControl;
class Gun42PounderAI;
class Gun42PounderControl;
class MortarAI;
class MortarControl;
class RocketAI;
class RocketControl;

// Soldiers, the player, tanks and crewed guns.
class CannonDetect final : public Component {
 public:
  Ref<CannonControl> FromCannonControl;
  Ref<CannonAI> FromCannonAI;

  static constexpr std::array kHeard{tags::kSoldierS, tags::kSoldierN, tags::kPlayer, tags::kTank, tags::kCannon};

 private:
  void Entered(Object& other) override;
};

// Airplanes whose engines run.
class AirplaneDetectAA final : public Component {
 public:
  Ref<CannonControl> RefCannonControl;
  Ref<CannonAI> RefCannonAI;

  static constexpr std::array kHeard{tags::kAirplane};

 private:
  void Entered(Object& other) override;
};

// Soldiers, the player, guns and ships.
class Gun42PounderDetect final : public Component {
 public:
  Ref<Gun42PounderControl> FromGun42PounderControl;
  Ref<Gun42PounderAI> FromGun42PounderAI;

  // A flatboat, tagged as a barge, becomes an ironclad when the player boards it.
  static constexpr std::array kHeard{tags::kSoldierS, tags::kSoldierN, tags::kPlayer,     tags::kCannon,
                                     tags::kIronclad, tags::kSteamer,  tags::kMortarBarge};

 private:
  void Entered(Object& other) override;
};

// Soldiers and the player, who are fired at without delay.
class GatlingGunDetect final : public Component {
 public:
  Ref<GatlingGunControl> RefGatlingGunControl;
  Ref<GatlingGunAI> RefGatlingGunAI;

  static constexpr std::array kHeard{tags::kSoldierS, tags::kSoldierN, tags::kPlayer};

 private:
  void Entered(Object& other) override;
};

// Soldiers, the player and tanks.
class MortarDetect final : public Component {
 public:
  Ref<MortarControl> RefMortarControl;
  Ref<MortarAI> RefMortarAI;

  static constexpr std::array kHeard{tags::kSoldierS, tags::kSoldierN, tags::kPlayer, tags::kTank};

 private:
  void Entered(Object& other) override;
};

// Soldiers, the player, guns, and the warships of both sides.
class RocketDetect final : public Component {
 public:
  Ref<RocketControl> FromRocketControl;
  Ref<RocketAI> FromRocketAI;

  // A flatboat, tagged as a barge, becomes an ironclad when the player boards it.
  static constexpr std::array kHeard{tags::kSoldierS, tags::kSoldierN, tags::kPlayer,
                                     tags::kCannon,   tags::kIronclad, tags::kMortarBarge};

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
