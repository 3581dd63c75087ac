// The general arrangement of each class of ship. Its model and its template are both built from it, so the deck that
// is seen is the deck that is walked on. The origin is amidships at the waterline, and +z is the bow.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/maths.h"

namespace motti {

struct HullForm {
  float Length;
  float Beam;
  float Deck;          // above the water
  float Entry = 0.5f;  // the share of the fore half over which it narrows to the stem
  float Stem = 0.02f;  // the width left at the stem and at the stern, as shares of the beam
  float Transom = 0.5f;
  float Rail = 0.9f;  // the bulwark's height

  float HalfBeamAt(float z) const;
  // Where the outline bends, from the stern forwards.
  std::vector<float> Stations() const;
  // The bulwark is open on both sides of the stretch that begins at this station.
  static constexpr int kGangway = 2;
};

// A solid house on the centre line of the deck.
struct Deckhouse {
  float From;  // z
  float To;
  float Width;
  float Height;
};

enum class Mount { kPedestal, kTurret, kPort };

struct GunPlace {
  Vec3 Trunnion;  // for a side gun, the starboard one of a pair
  Mount Kind = Mount::kPedestal;
  bool Heavy = false;
};

struct ShipPlan {
  HullForm Hull;
  std::vector<Deckhouse> Houses;
  float Helm = 0;             // z of the helmsman
  float Bridge = 0;           // how far above the deck he stands; stairs lead up from astern
  std::vector<Vec3> Funnels;  // their mouths
  std::vector<GunPlace> BowGuns;
  std::vector<GunPlace> SideGuns;
  std::optional<float> Mortar;  // z
  float Masthead = 6;
  bool HasWheel = true;

  bool IsSmall() const { return Hull.Length < 20; }
  Vec3 HelmPlace() const { return {0, Hull.Deck + Bridge, Helm}; }
};

namespace plans {

inline constexpr float kBridgeSize = 3.6f;
inline constexpr float kStairsSlope = 0.4f;

extern const ShipPlan kRam, kIronclad, kFlagship, kPaddleGunboat, kTransport, kSchooner;
extern const ShipPlan kTorpedoBoat, kSmallGunboat, kBarge, kFlatboat;

}  // namespace plans

}  // namespace motti
