// The 32 numbers of the build table: what each button chooses, what it costs, where it is placed and what follows.
#pragma once

#include <array>
#include <string_view>

#include "common/side.h"
#include "economy/build_costs.h"
#include "economy/price.h"
#include "economy/template_registry.h"
#include "platform/core/maths.h"

namespace motti {

inline constexpr int kBuildTableSize = 32;
inline constexpr int kDigNumber = 5;

// What a build does besides placing its template.
enum class BuildExtra {
  kNone,
  kGun,            // may teach Metallurgy
  kOwnGun,         // the same, and it takes the player's side
  kVehicleSector,  // it counts in the active sector
  kCamp,           // heals him, and brings a musician
};

struct BuildRow {
  using Entry = const Template* TemplateRegistry::*;
  struct Charge {
    float Price::*Stock = nullptr;
    int BuildCosts::*Cost = nullptr;
    int BuildCosts::*SovietCost = nullptr;  // where a Soviet player pays another
  };
  struct Message {
    std::string_view English;
    std::string_view Russian;
  };

  const Template* TemplateFor(Side side, const TemplateRegistry& registry) const;
  Price PriceFor(Side side, const BuildCosts& costs) const;
  // A number without charges builds nothing.
  bool Builds() const { return Charges[0].Cost != nullptr; }

  Entry Prefab = nullptr;
  Entry SovietPrefab = nullptr;  // where a Soviet player gets another
  std::array<Charge, 2> Charges{};
  Message WhenShort{};
  Vec3 Offset = kZero;  // along the player's own axes
  float Turn = 0;       // added to his heading
  BuildExtra Extra = BuildExtra::kNone;
  bool Logged = false;
};

// `number` is 1..32.
const BuildRow& BuildRowOf(int number);
// The number that a button selects, which is its own but for the two fighters, who share one.
int BuildNumberOf(int button);

}  // namespace motti
