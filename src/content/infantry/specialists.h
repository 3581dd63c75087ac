// The men whom no stronghold raises, so that a scene has to place them. Places are in the world, on the ground.
// A unit marches only while its sector is the active one.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {
namespace templates {

// A commander gathers the men within 15 m. With five of them he attacks an enemy stronghold within 250 m, in the
// sectors 1 to 4; anywhere, he calls the artillery onto five or more enemies.
extern const Template kCommanderFinnish;
extern const Template kCommanderSoviet;
// They take a post on any free gun within 55 m, and keep their pistols ready.
extern const Template kArtilleryOfficerFinnish;
extern const Template kArtilleryOfficerSoviet;
extern const Template kATOfficerFinnish;
extern const Template kATOfficerSoviet;
// Soviet garrisons raise their own.
extern const Template kFlagbearerFinnish;
// With a doctor near, the fallen player is always revived.
extern const Template kDoctorFinnish;
extern const Template kDoctorSoviet;
extern const Template kDrummerFinnish;
extern const Template kDrummerSoviet;

// See the functions below.
extern const Template kVaskel;
extern const Template kCavalryFlagbearerFinnish;
extern const Template kCavalryFlagbearerSoviet;

}  // namespace templates

// Any man or rider, as one of that sector's forces.
Object& PlaceUnit(const Template& kind, Vec3 place, float heading, int sector);
// A mounted flag bearer, and behind him the riders who follow him. The ground should be level.
void PlaceSquadron(Side side, int riders, Vec3 place, float heading, int sector);
// The named sniper and his manager. He lies in wait at one of the places.
void PlaceVaskel(std::initializer_list<Vec3> places, float heading, int sector);
// Every half minute, up to three riflemen of either side then turn up ahead of the player.
void SwitchOnRandomSpawning();

}  // namespace motti
