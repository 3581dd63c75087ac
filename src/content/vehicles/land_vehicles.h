// The tanks, armoured cars, trucks and propeller sleds. Their origin is 0.3 m above the ground, and they belong to the
// sector of the generated battlefield until told otherwise.
#pragma once

#include "platform/core/core.h"

namespace motti {

struct Battle;

namespace templates {

extern const Template kT26FIN, kOT130FlameTankFIN, kT28FIN, kPanzerIVT1, kStuG3F, kFlakPanzerIV, kTiger, kPanzerIII;
extern const Template kSdKfz251C, kAerosaniNKL6FIN, kTruckFIN;
extern const Template kT26RUS, kOT130FlameTank, kT28RUS, kT34, kSU76, kKV1, kKV2, kT34WithRiders;
extern const Template kBM10, kAerosaniNKL6RUS, kTruckRUS, kBM13RocketArtillery;

}  // namespace templates

// For a scene that is being built: a vehicle on the ground at that place. While the enemy holds `respawn_base`, if one
// is given, its loss is not made good.
Object& PlaceVehicle(const Terrain& terrain, const Template& kind, Vec2 place, float heading, int sector,
                     Ref<Object> respawn_base = nullptr);
// The same without a crew, for either side to take.
Object& ParkVehicle(const Terrain& terrain, const Template& kind, Vec2 place, float heading, int sector);

// The managers and panels of the land vehicles, the sled and the trains, and their lines in the registry.
void AddLandVehicles(const Battle& battle);

}  // namespace motti
