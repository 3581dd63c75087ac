/*
 * Gives a hull its outline in plan and sets down the measurements of ten ships. HalfBeamAt returns
 * the half width at a given z, and Stations returns the z values between which builders join
 * straight panels. Gun trunnions and funnel mouths are measured from the waterline, not from the
 * deck, so a change to Deck calls for the same change to them.
 */
#include "content/naval/ship_plans.h"

namespace motti {

// Each taper grows with the square of the distance into it, so the sides leave the parallel middle
// without a kink. On kRam at z = 14, along is 0.7 and fore is 0.5, which leaves 4.5 * (1 - 0.98 *
// 0.25), about 3.4. Entry is a divisor and must be above zero.
float HullForm::HalfBeamAt(float z) const {
  const float along = z / (Length / 2);
  const float fore = Clamp01((along - (1 - Entry)) / Entry);
  const float aft = Clamp01((-along - 0.6f) / 0.4f);
  return Beam / 2 * (1 - (1 - Stem) * Squared(fore)) * (1 - (1 - Transom) * Squared(aft));
}

std::vector<float> HullForm::Stations() const {
  // The fourth value adds 4.8 / Length before the scaling by Length / 2, so the gangway is 2.4
  // long on a ship of any length: -12 to -9.6 on kRam. kGangway is an index into this list, so a
  // station inserted ahead of it would move the opening.
  std::vector<float> stations{-1, -0.82f, -0.6f, -0.6f + 4.8f / Length};
  // No station is needed between the fourth and 1 - Entry, where the sides run parallel. The list
  // rises only while 1 - Entry is no less than -0.6 + 4.8 / Length.
  for (const float share : {0.0f, 0.4f, 0.72f, 1.0f}) stations.push_back(1 - Entry + Entry * share);
  for (float& station : stations) station *= Length / 2;
  return stations;
}

namespace plans {

// The bridge is kBridgeSize deep and centred on Helm, so its front edge, -6.8 + 1.8, meets the
// house at -5. The guns stand inside the house, whose half width is 3.3.
const ShipPlan kRam{.Hull = {.Length = 40, .Beam = 9, .Deck = 1.3f, .Entry = 0.6f, .Transom = 0.4f, .Rail = 0.6f},
                    .Houses = {{-5, 10, 6.6f, 2.8f}},
                    .Helm = -6.8f,
                    .Bridge = 2,
                    .Funnels = {{0, 8.6f, 0}},
                    .BowGuns = {{{0, 2.7f, 9.2f}, Mount::kPort, true}},
                    .SideGuns = {{{2.5f, 2.7f, -2}, Mount::kPort},
                                 {{2.5f, 2.7f, 2.2f}, Mount::kPort},
                                 {{2.5f, 2.7f, 6.4f}, Mount::kPort}},
                    .Masthead = 12};

const ShipPlan kIronclad{.Hull = {.Length = 40, .Beam = 8.6f, .Deck = 1.8f, .Entry = 0.7f},
                         .Houses = {{-4, 7, 3.8f, 2.6f}},
                         .Helm = -5.8f,
                         .Bridge = 2,
                         .Funnels = {{0, 8.4f, -0.6f}},
                         .BowGuns = {{{0, 3.1f, 11}, Mount::kTurret, true}},
                         .SideGuns = {{{3.2f, 3.1f, -2}}, {{3.2f, 3.1f, 4}}},
                         .Masthead = 14};

const ShipPlan kFlagship{.Hull = {.Length = 44, .Beam = 9, .Deck = 2.1f, .Entry = 0.7f},
                         .Houses = {{-5, 9, 4, 2.8f}},
                         .Helm = -6.8f,
                         .Bridge = 2,
                         .Funnels = {{0, 9.4f, 1.2f}, {0, 9.2f, -2.6f}},
                         .BowGuns = {{{0, 3.4f, 13}, Mount::kTurret, true}},
                         .SideGuns = {{{3.4f, 3.4f, -3}}, {{3.4f, 3.4f, 1.5f}}, {{3.4f, 3.4f, 6}}},
                         .Masthead = 17};

const ShipPlan kPaddleGunboat{.Hull = {.Length = 38, .Beam = 7.6f, .Deck = 1.7f, .Entry = 0.6f},
                              .Houses = {{-4, 6, 3.6f, 2.5f}},
                              .Helm = -6.5f,
                              .Funnels = {{0, 9.6f, -0.5f}},
                              .BowGuns = {{{0, 3, 13}}},
                              .SideGuns = {{{2.8f, 3, -6}}, {{2.8f, 3, 7.5f}}},
                              .Masthead = 13};

const ShipPlan kTransport{.Hull = {.Length = 36, .Beam = 7.6f, .Deck = 1.6f, .Entry = 0.55f, .Transom = 0.8f},
                          .Houses = {{-5, 9, 4.6f, 2.5f}},
                          .Helm = -7.2f,
                          .Funnels = {{0, 9.2f, 1}},
                          .BowGuns = {{{0, 2.9f, 13}}},
                          .Masthead = 11};

const ShipPlan kSchooner{.Hull = {.Length = 32, .Beam = 7.4f, .Deck = 1.7f, .Entry = 0.7f, .Transom = 0.62f},
                         .Houses = {{-7, -4, 2.8f, 1.1f}},
                         .Helm = -9.4f,
                         .SideGuns = {{{2.5f, 3, -3}}},
                         .Mortar = 2.5f,
                         .Masthead = 19};

// At less than 20 long it counts as small, which gives it the thin funnel and the small flag.
const ShipPlan kTorpedoBoat{
    .Hull = {.Length = 14, .Beam = 3.4f, .Deck = 0.95f, .Entry = 0.9f, .Transom = 0.8f, .Rail = 0.25f},
    .Houses = {{0.4f, 2.6f, 1.5f, 0.9f}},
    .Helm = -0.8f,
    .Funnels = {{0, 2.9f, 1}},
    .Masthead = 4.2f};

const ShipPlan kSmallGunboat{
    .Hull = {.Length = 15, .Beam = 3.8f, .Deck = 0.95f, .Entry = 0.8f, .Transom = 0.75f, .Rail = 0.25f},
    .Houses = {{-0.2f, 2.2f, 1.7f, 1.3f}},
    .Helm = -1.4f,
    .Funnels = {{0, 3.1f, 0.3f}},
    .BowGuns = {{{0, 1.9f, 4.2f}}},
    .Masthead = 5};

// Stem keeps three quarters of the beam, so the bow is a flat face 4.5 wide.
const ShipPlan kBarge{
    .Hull = {.Length = 15, .Beam = 6, .Deck = 0.95f, .Entry = 0.3f, .Stem = 0.75f, .Transom = 0.85f, .Rail = 0.7f},
    .Helm = -6,
    .Mortar = 1.5f,
    .Masthead = 4.5f,
    .HasWheel = false};

const ShipPlan kFlatboat{
    .Hull = {.Length = 14, .Beam = 4.6f, .Deck = 0.9f, .Entry = 0.4f, .Stem = 0.6f, .Transom = 0.85f, .Rail = 0.45f},
    .Houses = {{-0.5f, 2.8f, 2.2f, 1.9f}},
    .Helm = -4.6f,
    .Masthead = 4};

}  // namespace plans

}  // namespace motti
