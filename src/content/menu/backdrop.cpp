// The winter evening behind the start menu: a patrol at its fire, by a house at the edge of the forest.
#include "common/side.h"
#include "content/buildings/designs.h"
#include "content/effects/effects.h"
#include "content/figures/animals.h"
#include "content/figures/soldier.h"
#include "content/maps/landscape.h"
#include "content/menu/menu.h"
#include "content/models/flags.h"
#include "content/terrain/ground.h"
#include "platform/animation/animator.h"
#include "platform/audio/listener.h"
#include "platform/render/camera.h"
#include "platform/render/emitter.h"
#include "platform/render/lamp.h"
#include "platform/render/model_view.h"
#include "platform/render/sky.h"
#include "terrain/tree_manager.h"

namespace motti {
namespace {

constexpr float kWidth = 640;
constexpr int kCells = 128;
constexpr Vec2 kFire{2.6f, 8.5f};

// The onlooker stands at the origin and faces north, up a valley.
void Mould(Terrain& terrain) {
  Grid<float> heights(kCells + 1, kCells + 1);
  for (int row = 0; row <= kCells; ++row) {
    for (int column = 0; column <= kCells; ++column) {
      // There is one more sample than there are cells, so both edges are covered: column 0 lies at
      // -320 and column 128 at 320.
      const Vec2 place = (Vec2(column, row) / float{kCells} - 0.5f) * kWidth;
      // The ground is level for 35 metres round the onlooker, and AddCamp relies on it: what it
      // places through Stand is put at height 0 without asking the terrain.
      const float rise = glm::smoothstep(35.0f, 300.0f, glm::length(place));
      heights(row, column) = (kTerrainDepth + rise * (26 + 22 * Swell(place, 170))) / kTerrainHeight;
    }
  }
  terrain.WriteHeights(0, 0, heights);
}

void Plant(Terrain& terrain) {
  Generator chance(7);
  List<Tree> trees;
  for (int attempt = 0; attempt < 2600; ++attempt) {
    // Everything random is drawn before the test below, so a rejected attempt uses up as many
    // numbers as a planted one. Changing the glade therefore leaves the other trees where they
    // were. Nothing is planted behind the onlooker, as the second coordinate starts at 5.
    const Vec2 place{chance.Float(-260, 260), chance.Float(5, 300)};
    const float heading = chance.Float(0, 360);
    const float scale = chance.Float(0.7f, 1.2f);
    // A round glade holds the camp, and a strip 18 metres wide, leaning to the west, keeps the
    // chapel in view. At 78 metres north the strip is centred on -9.4, and the chapel stands at
    // -9.
    const bool in_glade = glm::distance(place, Vec2(2, 12)) < 27 || std::abs(place.x + place.y * 0.12f) < 9;
    if (in_glade || Swell(place, 60) < -0.25f) continue;
    // Trees are placed in fractions of the terrain, so -320 becomes 0 and 320 becomes 1. The test
    // for 9 must come before the test for 3, which would otherwise take the birches too: attempts
    // 0 and 9 give birches, 3 and 6 tall pines.
    trees.Add({.Position = {place.x / kWidth + 0.5f, 0, place.y / kWidth + 0.5f},
               .WidthScale = scale,
               .HeightScale = scale,
               .Heading = heading,
               .Kind = attempt % 9 == 0   ? kBirch
                       : attempt % 3 == 0 ? kTallPine
                                          : kPine});
  }
  terrain.SetTrees(trees);
}

Object& Stand(std::string_view name, Vec2 place, float heading = 0) {
  return NewObject(name, {place.x, 0, place.y}, {0, heading, 0});
}

void AddCamp(const Terrain& terrain) {
  Stand("House", {12.5f, 23}, 215).Add<ModelView>(designs::kLogHouse.LookOf(true));
  Stand("Well", {3, 24}, 20).Add<ModelView>(designs::kWell.LookOf(true));
  // The chapel is some 78 metres off, where the valley has begun to rise, so its height is read
  // from the terrain.
  NewObject("Chapel", GroundAt(terrain, {-9, 78}), {0, 160, 0}).Add<ModelView>(designs::kChapel.LookOf(true));
  Object& pole = Stand("FlagPole", {6.5f, 26});
  pole.Add<ModelView>(models::kFlagPole);
  AddFlag(pole, Side::kFinnish);

  Object& fire = Stand("Fire", kFire);
  fire.Add<ModelView>(models::kFirewood);
  AddEffect(fire, "Flames", effects::kCampFire);
  AddSoldierFigure(Stand("Sentry", {0.45f, 6}, 160), outfits::WinterRifleman(Side::kFinnish));
  AddSoldierFigure(Stand("Officer", kFire + Vec2(1.5f, 1.1f), 230), outfits::Officer(Side::kFinnish));
  AddSoldierFigure(Stand("Skier", kFire + Vec2(-0.6f, 2.6f), 150), outfits::Skier(weapons::kSuomi));
  AddSoldierFigure(Stand("Woodcutter", {7.6f, 15}, 250), outfits::Rifleman(Side::kFinnish))
      .Movement->SetBool("AxeSwing", true);
  Stand("Woodpile", {6.3f, 14.6f}, 70).Add<ModelView>(models::kTimberStock);
  AddAnimalFigure(Stand("Reindeer", {10.5f, 16}, 250), Animal::kReindeer);
}

}  // namespace

void AddBackdrop() {
  Terrain& terrain = AddTerrain("Terrain", Vec2(-kWidth / 2),
                                {.Size = {kWidth, kTerrainHeight, kWidth}, .HeightResolution = kCells + 1});
  // The heights must be written before the camp is added, because the chapel is set on the ground
  // as it is at that moment.
  Mould(terrain);
  Plant(terrain);
  AddCamp(terrain);

  NewObject("Sun", kZero, {11, 70, 0}).Add<Lamp>(LampKind::kSun);
  Use<Sky>().CloudCover = 0.45f;
  Object& onlooker = NewObject("Onlooker", {0, 1.6f, 0}, {-5, 0, 0});
  onlooker.Add<Listener>();
  Camera& camera = onlooker.Add<Camera>();
  camera.FieldOfView = 48;
  camera.FarClip = 380;
  AddEffect(onlooker, "Snow", effects::kLightSnowfall, kZero, {0, 80, 0});
}

}  // namespace motti
