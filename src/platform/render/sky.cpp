#include "platform/render/sky.h"

namespace motti {
namespace {

constexpr float kCoverPerSecond = 0.03f;
constexpr float kLongestDrift = 10;  // metres in a frame; more means that the layer was put somewhere else

}  // namespace

void CloudLayer::SwitchedOn() {
  age_ = 0;
  last_position_ = Position();
}

void CloudLayer::Frame() {
  Sky& sky = Use<Sky>();
  sky.CloudCover = MoveTowards(sky.CloudCover, Cover, kCoverPerSecond * kFrameTime);
  const Vec3 moved = Position() - std::exchange(last_position_, Position());
  if (Length(moved) < kLongestDrift) sky.CloudDrift += Vec2(moved.x, moved.z);
  age_ += kFrameTime;
  if (age_ >= Duration) Self().Hide();
}

}  // namespace motti
