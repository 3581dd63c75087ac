// A real battle scene with nobody in it but the player, on level, treeless snow. Tests spawn what they need, and fail
// on any fault.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class GameManager;

class BattleTest : public testing::Test {
 protected:
  static constexpr float kGround = 3;  // the height of the field, which is 1 km square around the origin

  // `choose` sets the game record before the scene is built. The player stands at the origin, facing north.
  void Begin(Side side = Side::kFinnish, const std::function<void(GameManager&)>& choose = nullptr);
  void TearDown() override;

  static Object& Place(const Template& what, float x, float z, float heading = 0);
  static Object& Player();
  void Wait(float seconds) { world_->RunFor(seconds); }
  // Tells whether it came true in time.
  bool WaitUntil(float seconds, const std::function<bool()>& condition);

  std::uint64_t seed_ = 1;
  std::string store_file_;  // without one, nothing outlives Begin
  std::optional<World> world_;
};

}  // namespace motti
