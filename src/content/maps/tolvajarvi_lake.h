// The lake of Tolvajarvi: its shores, the two harbours on the southern one, and both fleets.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti::tolvajarvi {

// The world's origin is dry land north of the lake, since the hospital puts a homeless player there.
inline constexpr Vec2 kLakeCentre{0, -400};
inline constexpr Vec2 kLakeHalfSize{560, 290};
inline constexpr float kSouthShore = kLakeCentre.y - kLakeHalfSize.y;
inline constexpr float kNorthShore = kLakeCentre.y + kLakeHalfSize.y;

// The Finns hold the west, and the Soviets its mirror image.
constexpr Vec2 OnSideOf(Side side, Vec2 western) {
  return {side == Side::kFinnish ? western.x : -western.x, western.y};
}
// Each pier leaves the shore at the tip of a headland, which turns coasting ships away from it.
inline constexpr float kHeadland = 70;
constexpr Vec2 Harbour(Side side) { return OnSideOf(side, {-270, kSouthShore + kHeadland}); }

// Metres from the waterline; negative on the lake.
float Inland(Vec2 place);
// The height of the bed or the beach that far inland.
float ShoreProfile(float inland);

// Needs the navies' and the strategy managers.
void AddLake();

}  // namespace motti::tolvajarvi
