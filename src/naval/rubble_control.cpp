/*
 * Looks every two seconds, while the player sails, whether the active ship is close enough, then
 * pays a random amount into the iron or wood stock and removes itself.
 */
#include "naval/rubble_control.h"

#include "economy/res_manager.h"
#include "naval/ironclad_manager.h"
#include "player/player_motor.h"
#include "shell/quick_text_ui.h"

namespace motti {
namespace {

constexpr float kReach = 12;

}  // namespace

void RubbleControl::Started() {
  StartLoop<&RubbleControl::MainTimer>();
  // Loot that was not placed beforehand has 10 to 20 seconds to be collected.
  if (!PreplacedLoot) Self().DestroyAfter(random::Float(10, 20));
}

Loop RubbleControl::MainTimer() {
  while (true) {
    co_await Seconds(2);
    if (PlayerMotor::Instance->Sailing) CheckDistanceToPlayerShip();
  }
}

void RubbleControl::CheckDistanceToPlayerShip() {
  const Ref<Object> ship = IroncladManager::Instance->ActiveIronclad;
  if (ship && Distance(ship->Position(), Position()) < kReach) PlayerCollectRubble();
}

void RubbleControl::PlayerCollectRubble() {
  const int amount = IronRubble ? random::Int(10, 26) : random::Int(20, 51);
  (IronRubble ? ResManager::Instance->Iron : ResManager::Instance->Wood) += static_cast<float>(amount);
  QuickTextUI::Instance->SetText(fmt::format("+{} {}", amount, IronRubble ? "Iron" : "Wood"));
  // Removal follows payment, so that a later round cannot pay for the same loot again.
  Self().Destroy();
}

}  // namespace motti
