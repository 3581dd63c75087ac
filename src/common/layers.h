// The layers of the battlefield. content/scenes/layer_table.cpp says which of them meet.
#pragma once

#include "common/side.h"
#include "platform/core/object.h"

namespace motti::layers {

inline constexpr Layer kDefault{0};
inline constexpr Layer kRailway{7};  // its points, and the feelers with which trains find them
inline constexpr Layer kGround{8};
inline constexpr Layer kFinnishSoldiers{9};
inline constexpr Layer kSovietSoldiers{10};
inline constexpr Layer kPlayer{11};
inline constexpr Layer kFinnishBunkerEntry{12};
inline constexpr Layer kDetectors{13};  // triggers that look for solid things only
inline constexpr Layer kFormations{14};
inline constexpr Layer kMapIcons{15};  // drawn by the map camera alone, and met by nothing but a tap
inline constexpr Layer kHeld{16};      // what the player has in his hands
inline constexpr Layer kFinnishBullets{17};
inline constexpr Layer kSovietBullets{18};
inline constexpr Layer kCommand{19};  // the player's command sphere
inline constexpr Layer kDebris{20};   // lies on the ground and is in nobody's way
inline constexpr Layer kAreas{21};    // triggers that look for the player only
inline constexpr Layer kPlayersBullets{22};
inline constexpr Layer kSovietBunkerEntry{23};
inline constexpr Layer kShips{25};
inline constexpr Layer kShipDetectors{26};  // triggers that look for ships only
inline constexpr Layer kShoreSensors{27};
inline constexpr Layer kFinnishBlades{30};  // bayonets, sabers and rammers, during a blow
inline constexpr Layer kSovietBlades{31};

constexpr Layer Blades(Side side) { return BySide(side, kFinnishBlades, kSovietBlades); }
constexpr Layer Soldiers(Side side) { return BySide(side, kFinnishSoldiers, kSovietSoldiers); }
constexpr Layer Bullets(Side side) { return BySide(side, kFinnishBullets, kSovietBullets); }
constexpr Layer BunkerEntry(Side side) { return BySide(side, kFinnishBunkerEntry, kSovietBunkerEntry); }

}  // namespace motti::layers
