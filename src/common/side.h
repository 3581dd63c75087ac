// The two armies. They share one code path that takes a Side.
#pragma once

#include <array>

namespace motti {

// Fields call the Finnish side Confederate, CSA, FIN or S, and the Soviet side Union, USA, RUS or N.
enum class Side { kNone = 0, kFinnish = 1, kSoviet = 2 };

inline constexpr std::array kBothSides{Side::kFinnish, Side::kSoviet};

constexpr Side SideOf(bool soviet) { return soviet ? Side::kSoviet : Side::kFinnish; }

constexpr Side EnemyOf(Side side) {
  return side == Side::kNone ? Side::kNone : side == Side::kFinnish ? Side::kSoviet : Side::kFinnish;
}

// One of a pair of twins: the first for the Finnish side, the second for any other.
template <class T>
constexpr T& BySide(Side side, T& finnish, T& soviet) {
  return side == Side::kFinnish ? finnish : soviet;
}
template <class T>
constexpr T BySide(Side side, const T& finnish, const T& soviet) {
  return side == Side::kFinnish ? finnish : soviet;
}

}  // namespace motti
