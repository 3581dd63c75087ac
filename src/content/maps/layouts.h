// What stands round the strongholds of the fixed maps, and the parties that man them. A layout keeps within 50 m of
// its post, and leaves the middle, and a lane back from it, free.
#pragma once

#include "content/maps/post.h"

namespace motti::layouts {

inline constexpr float kRadius = 52;  // of the level ground that one needs

// Round a stronghold.
void Fort(const Post& post);  // concrete bunkers and a shelter behind wire
void Redoubt(const Post& post);
void Bivouac(const Post& post);
void Village(const Post& post);
void Farm(const Post& post);     // yields cloth
void Sawmill(const Post& post);  // yields wood
void Depot(const Post& post);    // yields steel
void Works(const Post& post);
void Station(const Post& post);  // its platform lies 34 m ahead

// Anywhere.
void Homestead(const Post& post);
void Picket(const Post& post);  // a few men behind logs
void Platoon(const Post& post);
// The start of the side's pilots, with a fighter and its guard. It needs 200 m of open ground ahead.
void Airstrip(const Post& post);
// Two guns abreast, with their officer and their shells. It needs 30 m of open ground round it.
void Battery(const Post& post, const Template& left, const Template& right);
// A gun that can stop a tank, with its officer.
void TankTrap(const Post& post);

}  // namespace motti::layouts
