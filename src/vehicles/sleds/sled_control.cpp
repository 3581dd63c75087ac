/*
 * Offers a sled to the player by polling his distance, and swings the three pairs of its team
 * sideways while he rides. The offer is shared state: ActiveSled in SledManager and the boarding
 * button in SledUI change together here, and the boarding code reads them.
 */
#include "vehicles/sleds/sled_control.h"

#include "player/player_motor.h"
#include "vehicles/sleds/sled_manager.h"
#include "vehicles/sleds/sled_ui.h"

namespace motti {

void SledControl::Created() {
  if (SledNr == 1) StartLoop<&SledControl::PlayerAreaCheckTimer>();
}

Loop SledControl::PlayerAreaCheckTimer() {
  while (true) {
    co_await Seconds(static_cast<float>(poschecktime));
    CheckArea();
  }
}

void SledControl::CheckArea() {
  // A sled that he drives past must not take the place of his own.
  if (PlayerMotor::Instance->DrivingSled) return;
  // Only x and z are compared, so height does not matter: gaps of 3 and 6 metres give 6, which is
  // near if Arearange is 7.
  const Vec3 gap = glm::abs(PlayerMotor::Instance->PlayerPos - Position());
  Ref<Object>& active = SledManager::Instance->ActiveSled;
  Object& board_button = *SledUI::Instance->NearSledUI;
  PlayerNear = std::max(gap.x, gap.z) < static_cast<float>(Arearange);
  if (PlayerNear && !board_button.IsShown()) {
    board_button.Show();
    active = Self();
  } else if (!PlayerNear && active == Ref(Self())) {
    active = nullptr;
    board_button.Hide();
  }
}

void SledControl::Frame() {
  if (!PlayerRiding) return;
  const float steering = PlayerMotor::Instance->h;
  if (steering != 0) {
    DogColBaseRotation = Lerp(DogColBaseRotation, steering, kFrameTime * 4);
  } else if (std::abs(DogColBaseRotation) > 0.05f) {
    // With the stick released the bend shrinks by one unit a second and stops within 0.05 of
    // straight, so it does not flicker about zero.
    DogColBaseRotation -= std::copysign(kFrameTime, DogColBaseRotation);
  }
  const auto bend = [this](Object& pair, float degrees, float aside, float ahead) {
    pair.SetLocalAngles(kUp * DogColBaseRotation * degrees);
    pair.SetLocalPosition({DogColBaseRotation * aside, pair.LocalPosition().y, ahead});
  };
  // The bend grows towards the front: at 0.5 the front pair turns 16 degrees and moves 1.5 aside,
  // the rear pair 8 degrees and 0.4.
  bend(*FrontDogCollider, 32, 3, 10.5f);
  bend(*MidDogCollider, 24, 1.8f, 7);
  bend(*RearDogCollider, 16, 0.8f, 3.5f);
}

}  // namespace motti
