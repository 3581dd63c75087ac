/*
 * Builds small crop plants from bent leaf sheets and registers them with the terrain as detail
 * kinds. AddCropKinds fills only the places still missing from the terrain's first five, so each
 * look is tied to its index.
 */
#include "content/economy/crops.h"

#include <array>

#include "content/models/palette.h"
#include "platform/render/kit.h"
#include "platform/terrain/terrain.h"

namespace motti {

using namespace palette;

namespace {

// From the kit's origin, outwards along +z.
void Leaf(const Kit& kit, Colour colour, Vec3 tip, float width) {
  // The leaf is widest at half its reach but 0.85 of its height, so it rises steeply and then
  // arches over: a tip at {0, 0.7, 0.35} gives a middle at {0, 0.595, 0.175}.
  const Vec3 middle{0, tip.y * 0.85f, tip.z * 0.5f};
  kit.Sheet(colour, {kZero, middle + kRight * width, tip, middle - kRight * width});
}

const Model kCottonPlant("CottonPlant", [](Kit& kit) {
  Leaf(kit.Around(3), kNeedles.MixedWith(kLeaves, 0.4f), {0, 0.7f, 0.35f}, 0.16f);
  kit.Around(2).Ball(kWhite, {0.16f, 0.72f, 0}, 0.1f, 4);
});

const Model kTobaccoPlant("TobaccoPlant", [](Kit& kit) {
  Leaf(kit.Around(3), kLeaves, {0, 0.4f, 0.65f}, 0.2f);
  Leaf(kit.Turned({0, 60, 0}).Around(3), kLeaves.Shaded(1.15f), {0, 0.95f, 0.35f}, 0.15f);
});

const Model kSugarCane("SugarCane", [](Kit& kit) {
  Leaf(kit.Around(2), kStraw, {0, 1.3f, 0.1f}, 0.04f);
  Leaf(kit.At({0, 0.8f, 0}).Around(3), kLeaves, {0, 1, 0.55f}, 0.06f);
});

const Model kYamVine("YamVine", [](Kit& kit) { Leaf(kit.Around(5), kGrass, {0, 0.25f, 0.5f}, 0.2f); });

const Model kSeedling("Seedling", [](Kit& kit) {
  Leaf(kit.Around(2), kLeaves.Shaded(1.2f), {0, 0.24f, 0.18f}, 0.07f);
});

}  // namespace

void AddCropKinds(Terrain& terrain) {
  constexpr std::array kLooks{&kCottonPlant, &kTobaccoPlant, &kSugarCane, &kYamVine, &kSeedling};
  std::vector<DetailKind> kinds(terrain.DetailKinds().begin(), terrain.DetailKinds().end());
  if (kinds.size() >= kLooks.size()) return;
  // Kinds already present keep their places: with two there, cotton and tobacco are skipped and
  // sugar cane becomes the third.
  while (kinds.size() < kLooks.size()) {
    kinds.push_back(
        {.Look = kLooks.at(kinds.size()), .MinWidth = 0.9f, .MaxWidth = 1.3f, .MinHeight = 0.8f, .MaxHeight = 1.2f});
  }
  terrain.SetDetailKinds(std::move(kinds));
}

}  // namespace motti
