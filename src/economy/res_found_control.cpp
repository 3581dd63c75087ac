/*
 * A find works in one of two ways. A single find appears by chance at the start, is given to the
 * player who comes within Range, and is then hidden for good. A daily producer begins hidden,
 * shows its stock at set hours and runs the pickup timer until the player collects it. Both ways
 * credit the stocks through the same step.
 */
#include "economy/res_found_control.h"

#include "economy/buildings/destruction_control.h"
#include "economy/res_manager.h"
#include "player/player_motor.h"
#include "player/skill_manager.h"
#include "shell/quick_text_ui.h"
#include "shell/time_manager.h"

namespace motti {

namespace {

constexpr float kTobaccoXp = 5;
constexpr float kCooldown = 120;

void Credit(float& total, float amount, std::string_view label) {
  total += amount;
  // Rounding affects the message alone: an amount of 2.6 is added in full but shown as 3.
  QuickTextUI::Instance->SetHeadlineText(fmt::format("{}{}", label, RoundToInt(amount)));
}

}  // namespace

void ResFoundControl::Started() {
  if (DailyProduction) {
    StartLoop<&ResFoundControl::DailyProductionTimer>();
    ShowStock(false);
  } else if (random::Chance(ResSpawnChance)) {
    StartLoop<&ResFoundControl::MainTimer>();
  } else {
    Self().Hide();
  }
}

Loop ResFoundControl::MainTimer() {
  while (true) {
    co_await Seconds(2);
    if (!PlayerMotor::Instance->Sailing) CheckPlayerNear();
  }
}

void ResFoundControl::CheckPlayerNear() {
  PlayerNear = DistanceSquared(Position(), PlayerMotor::Instance->PlayerPos) < Squared(Range);
  if (!PlayerNear || ResTaken) return;
  Give();
  if (DailyProduction) {
    // The pickup timer rests until Produce starts it again, so the hidden stock cannot be
    // collected twice.
    StopLoop<&ResFoundControl::MainTimer>();
    ShowStock(false);
  } else {
    ResTaken = true;
    Self().Hide();
  }
}

void ResFoundControl::Give() const {
  ResManager& stocks = *ResManager::Instance;
  // The first flag that is true decides, so a find with several set gives one kind of stock.
  if (Wood) {
    Credit(stocks.Wood, ResAmount, "Wood +");
  } else if (Oil) {
    Credit(stocks.Oil, ResAmount, "Oil +");
  } else if (Cotton) {
    Credit(stocks.Cotton, ResAmount, "Cotton +");
  } else if (Iron) {
    Credit(stocks.Iron, ResAmount, "Iron +");
  } else if (Coal) {
    // Coal has no total of its own here and is added to Stone.
    Credit(stocks.Stone, ResAmount, "Coal +");
  } else if (Tobacco || XP) {
    // Tobacco gives a fixed 5 experience and ignores ResAmount.
    Credit(SkillManager::Instance->Xp, Tobacco ? kTobaccoXp : ResAmount, "Xp +");
  } else if (Patriotism) {
    Credit(SkillManager::Instance->Patriotism, ResAmount, "Patriotism +");
  }
}

Loop ResFoundControl::DailyProductionTimer() {
  while (true) {
    co_await Seconds(15);
    const int hour = TimeManager::Instance->GameHours;
    // The hour is sampled every 15 seconds, so several samples may fall within the same hour; the
    // cooldown stops them from producing again while it lasts.
    if ((hour == 12 || hour == 18) && !ProductionCooldown) Produce();
  }
}

void ResFoundControl::Produce() {
  // The cooldown begins before the chance is drawn, so an unlucky draw is not repeated at the next
  // sample.
  ProductionCooldown = true;
  CallAfter<&ResFoundControl::ProductionCooldownFalse>(kCooldown);
  if (DestructionControl) {
    // DestructionControl names a member flag inside this class, so the type needs its namespace in
    // front.
    const bool stands = RefDestructionControl && RefDestructionControl->HP > motti::DestructionControl::kServiceHP;
    if (!stands || !random::Chance(ResSpawnChance)) return;
  }
  // Stock left from an earlier round keeps its timer, and a second one is not started. The amounts
  // do not add up either: one visit gives one ResAmount.
  if (!IsPending<&ResFoundControl::MainTimer>()) StartLoop<&ResFoundControl::MainTimer>();
  ShowStock(true);
}

void ResFoundControl::ProductionCooldownFalse() { ProductionCooldown = false; }

void ResFoundControl::ShowStock(bool shown) {
  for (const Ref<Object>& mesh : MeshObjects) mesh->SetShown(shown);
}

}  // namespace motti
