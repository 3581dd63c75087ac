// What grows on the terrain. A tree stands on its origin, and has about 100 triangles near and 25 far.
#pragma once

#include "platform/render/model.h"
#include "platform/terrain/terrain.h"

namespace motti::models {

extern const Model kPine;  // 9 m, clothed to the ground
extern const Model kSnowyPine;
extern const Model kTallPine;  // 16 m, on a bare trunk
extern const Model kSnowyTallPine;
extern const Model kBirch;  // 11 m
extern const Model kBareBirch;
extern const Model kGrassTuft;
extern const Model kDryGrassTuft;

}  // namespace motti::models

namespace motti::trees {

inline constexpr TreeKind kPine{&models::kPine, 0.22f, 7};
inline constexpr TreeKind kSnowyPine{&models::kSnowyPine, 0.22f, 7};
inline constexpr TreeKind kTallPine{&models::kTallPine, 0.28f, 13};
inline constexpr TreeKind kSnowyTallPine{&models::kSnowyTallPine, 0.28f, 13};
inline constexpr TreeKind kBirch{&models::kBirch, 0.18f, 8};
inline constexpr TreeKind kBareBirch{&models::kBareBirch, 0.18f, 8};

}  // namespace motti::trees
