// What a gun can be loaded with.
#pragma once

namespace motti {

enum class ShellType { kNone = 0, kSolid = 1, kShell = 2, kCaseShot = 3, kCanister = 4 };

constexpr bool HasBurstingCharge(ShellType type) { return type == ShellType::kShell || type == ShellType::kCaseShot; }

// How a rocket flies.
enum class RocketKind {
  kSpent = 0,
  kConstantThrust = 1,
  kShortBurn = 2,  // thrust for its burn time only
  kFlare = 3,
};

}  // namespace motti
