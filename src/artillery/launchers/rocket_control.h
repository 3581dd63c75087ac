// A rocket stand: a rail that launches one rocket at a time.
#pragma once

#include "artillery/aimed_weapon.h"
#include "artillery/rounds/shell_type.h"
#include "platform/core/core.h"

namespace motti {

class RocketAI;

class RocketControl final : public AimedWeapon {
 public:
  static constexpr float kFuseTime = 12;

  void FireShot(float fusetime) override;
  FireControl& Brain() const override;

  Ref<RocketAI> FromRocketAI;
  RocketKind ProjectileType = RocketKind::kConstantThrust;  // the Finnish rocket; a short burn is the Soviet one
  bool UnionHaleType = false;                               // it is the Soviet model
  const Template* RocketPrefabCSA = nullptr;
  const Template* RocketPrefabUnion = nullptr;
  Ref<Object> RocketPassive;  // the rocket on the rail

 private:
  void Frame() override;
};

}  // namespace motti
