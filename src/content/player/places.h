// What a map sets out for the player: hospitals, supplies, anti-tank rifles, training ranges and its boundary.
// Every template has its origin on the ground. Call BeginBattle first.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

namespace templates {

// A tent that opens towards +z, with a med kit. Its origin, where a patient wakes, is in front of the door.
extern const Template kFieldHospital;
extern const Template kMedKit;
extern const Template kMineCrate;
extern const Template kPanzerschreckSupply;
// They point along +z. Whoever picks up the Lahti carries a PTRD-41.
extern const Template kPzB39, kPTRD41, kL39Lahti;
// The firing line is at the origin. The targets stand along +z, up to 55 m away, or 170 m for the guns.
extern const Template kShootingRange, kArtilleryRange;

}  // namespace templates

// Pitches a hospital at that point of the ground, and lists it for the side's wounded of that sector.
Object& AddFieldHospital(Side side, int sector, Vec3 place, float heading = 0);
// The player is warned, and then shelled, when he leaves this rectangle of (x, z), or when he enters a forbidden one.
// He may fly out of it unless `restrict_airspace` is set.
Object& AddBattleArea(Vec2 centre, Vec2 size, bool restrict_airspace = false);
Object& AddForbiddenArea(Vec2 centre, Vec2 size);

}  // namespace motti
