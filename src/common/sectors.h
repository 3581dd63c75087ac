// The numbers of the sectors. Lists with an entry for each sector are indexed by the number less one.
#pragma once

#include <array>
#include <string_view>

namespace motti::sectors {

inline constexpr int kNone = 0;
inline constexpr int kSumma = 1;
inline constexpr int kGalitsina = 2;
inline constexpr int kMuolajarvi = 3;
inline constexpr int kPerkjarvi = 4;
inline constexpr int kNaykkijarvi = 5;
inline constexpr int kSandbox = 6;
inline constexpr int kRaateRoad = 8;
inline constexpr int kTolvajarvi = 9;
inline constexpr int kAirWar = 10;
inline constexpr int kCount = 12;

// No map reaches this far from its origin, in metres, so a stored place beyond it is none that a save wrote.
inline constexpr float kFarthestPlace = 100'000;

inline constexpr std::array<std::string_view, 4> kMainMapNames{"Summa", "Galitsina", "Muolajarvi", "Perkjarvi"};

constexpr bool IsOnMainMap(int sector) { return sector >= kSumma && sector <= kPerkjarvi; }
constexpr bool IsValid(int sector) { return sector >= 1 && sector <= kCount; }

}  // namespace motti::sectors
