/*
 * Gives a man the flag's bonus when he enters, and takes it back when he leaves or the trigger is
 * removed. FlagNear finds the reference that records his bearer, while inspired_ records whom this
 * trigger has served, so that it undoes only its own bonuses.
 */
#include "infantry/officers/flag_bearer_range_detect.h"

#include "common/tags.h"
#include "infantry/officers/officer_ai.h"
#include "infantry/soldier_motor.h"
#include "platform/physics/collider.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

constexpr float kHaste = 1.1f;
constexpr float kLouderOrders = 1.5f;

}  // namespace

void FlagBearerRangeDetect::Entered(Object& other) {
  const Ref<Object>* flag = FlagNear(other);
  // Null means he is not of this side. A filled reference means that a bearer already inspires
  // him, and a second bonus would widen the player's earshot twice.
  if (!flag || *flag) return;
  inspired_.Add(other);
  Inspire(other, true);
}

void FlagBearerRangeDetect::Left(Object& other) {
  if (inspired_.Remove(other)) Inspire(other, false);
}

// A vanishing trigger tells nobody that he has left it.
void FlagBearerRangeDetect::Removed() {
  for (const Ref<Object> man : inspired_) {
    if (man) Inspire(*man, false);
  }
}

Ref<Object>* FlagBearerRangeDetect::FlagNear(Object& man) const {
  const Side side = FromOfficerAI->Faction;
  if (man.HasTag(tags::Soldier(side))) return &man.Get<SoldierMotor>()->FlagBearerNear;
  return man.HasTag(tags::kPlayer) && PlayerSide() == side ? &PlayerStats::Instance->FlagBearerNear : nullptr;
}

void FlagBearerRangeDetect::Inspire(Object& man, bool inspired) const {
  const Ref<Object> bearer = inspired ? Self().Parent() : nullptr;
  const float speed = inspired ? kHaste : 1;
  // FlagNear lets through only soldiers and the player, so whoever has no soldier's motor is the
  // player.
  if (const Ref<SoldierMotor> body = man.Get<SoldierMotor>()) {
    body->FlagBearerNear = bearer;
    body->SpeedMultiplier = speed;
    return;
  }

  PlayerMotor& player = *PlayerMotor::Instance;
  PlayerStats::Instance->FlagBearerNear = bearer;
  player.SpeedMultiplier = speed;
  Shape earshot = player.CommandDetectCol->GetShape();
  // Leaving undoes entering by the same factor: a radius of 10 becomes 15, then 10 again. The
  // calls must therefore come in pairs.
  earshot.Radius *= inspired ? kLouderOrders : 1 / kLouderOrders;
  player.CommandDetectCol->SetShape(earshot);

  GameMainUI& hud = *GameMainUI::Instance;
  hud.FlagBearerUI->SetShown(inspired);
  for (const Side side : kBothSides) hud.FlagBearerFlag(side)->SetShown(side == FromOfficerAI->Faction);
}

}  // namespace motti
