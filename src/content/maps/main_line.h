// The ground plan of the main map: a fortified line from west to east, with the Finns north of it and the Soviets
// south. Its four sectors lie side by side, and in each the two armies' positions mirror one another.
#pragma once

#include <array>

#include "content/maps/post.h"

namespace motti::main_line {

inline constexpr float kSectorWidth = 700;
inline constexpr float kMapSize = 4 * kSectorWidth + 400;

// Offsets in a sector's frame: two strongholds on the line, one behind them, and the camp.
inline constexpr std::array<Vec2, 3> kStrongholds{{{-125, -130}, {125, -130}, {0, -340}}};
inline constexpr Vec2 kCampSite{-215, -400};
inline constexpr Vec2 kBattery{-10, -225};
inline constexpr Vec2 kFields{130, -370};
// Behind Summa, with their targets to the rear.
inline constexpr Vec2 kRanges{-130, -610};
// Behind Perkjarvi, along the line.
inline constexpr Vec2 kAirfield{0, -640};
inline constexpr Vec2 kAirfieldSize{620, 130};

// The frame of an army's half of a sector, with its origin in no man's land. As yet it has no ground.
Post FrontOf(Side side, int sector);
Landscape Country();

}  // namespace motti::main_line
