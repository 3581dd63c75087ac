/*
 * Raises intact buildings with their hit points, and supplies the templates for their damaged,
 * burning and burnt states. Raise hangs the intact model on the root and fills a
 * DestructionControl with pointers to those templates, which build nothing until they are used.
 * The fabric decides whether the building burns and how large its fire, remains and plot are.
 */
#include "content/buildings/ruins.h"

#include "common/tags.h"
#include "content/buildings/designs.h"
#include "content/effects/effects.h"
#include "content/player/grenades.h"
#include "content/sounds/nature.h"
#include "content/sounds/speakers.h"
#include "content/sounds/work.h"
#include "economy/buildings/destruction_control.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"

namespace motti {

namespace {

// Turns the 6 m burnt heap into one of 9 m.
constexpr float kLargeScale = 1.5f;

void Blaze(Object& root, float scale) {
  for (const Vec3& seat :
       {Vec3{-2.2f, 0.8f, 3.2f}, Vec3{2, 0.8f, -3.2f}, Vec3{2.8f, 1.8f, 1.4f}, Vec3{-2.8f, 1.8f, -1.4f}}) {
    // The seats spread with the scale and the flames grow with it: a large fire has flames of 3.15
    // instead of 2.1.
    AddEffect(root, "Flames", effects::kFire, seat * scale).Scale = 2.1f * scale;
  }
  AddSound(root, SoundKind::kAmbience, clips::kFireBurning).MinDistance = 12;
  AddFireDamage(root, 4 * scale);
}

void BurnOut(Object& root, float scale) {
  // The scale goes on the raised model, not on the root.
  designs::kBurntOut.Raise(root, tags::kStructure).SetLocalScale(Vec3(scale));
  AddSound(root, SoundKind::kBlast, clips::kBuildingCollapse);
}

const Template kBuildingFire("BuildingFire", [](Object& root) { Blaze(root, 1); });
const Template kLargeBuildingFire("LargeBuildingFire", [](Object& root) { Blaze(root, kLargeScale); });
const Template kBurntBuilding("BurntBuilding", [](Object& root) { BurnOut(root, 1); });
const Template kLargeBurntBuilding("LargeBurntBuilding", [](Object& root) { BurnOut(root, kLargeScale); });

}  // namespace

// The templates are built from names_, so names_ must stay declared before them: members are
// initialised in order of declaration. "Bunker" gives "BunkerScarred", "BunkerHoled" and
// "BunkerRuined".
Destructible::Destructible(const Design& design, std::string_view name, Fabric fabric, std::array<Build, 3> states)
    : design_(design),
      fabric_(fabric),
      names_{fmt::format("{}Scarred", name), fmt::format("{}Holed", name), fmt::format("{}Ruined", name)},
      scarred_(names_[0], states[0]),
      holed_(names_[1], states[1]),
      ruined_(names_[2], states[2]) {}

void Destructible::RaiseDamaged(Object& root, const Design& design, Wear wear) {
  design.Raise(root, tags::kDestruct, wear);
  const bool ruined = wear == Wear::kRuined;
  AddEffect(root, "Dust", ruined ? effects::kLargeBurstSmoke : effects::kMediumBurstSmoke, kUp);
  AddSound(root, SoundKind::kBlast, clips::kBuildingCollapse).Volume *= ruined ? 1 : 0.5f;
}

DestructionControl& Destructible::Raise(Object& root) const {
  auto& building = root.Add<DestructionControl>();
  // The intact model must be the first entry, because other code takes element 0 for it.
  building.OriginalObjects.Add(design_.Raise(root, tags::kDestruct));
  building.HP = 200;
  building.LightDmgHP = 120;
  building.HeavyDmgHP = 40;
  // These point into this Destructible, which must therefore stay in place for as long as the
  // building may use them.
  building.LightDmgPrefab = &scarred_;
  building.LightDmgAltPrefab = &holed_;
  building.HeavyDmgPrefab = &ruined_;

  const bool small = fabric_ == Fabric::kTimber;
  // Masonry gets the fire templates below as well, but is not marked combustible.
  building.Combustable = fabric_ != Fabric::kMasonry;
  building.FireDuration = 60;
  building.FirePrefab = small ? &kBuildingFire : &kLargeBuildingFire;
  building.FireDmgPrefab = small ? &kBurntBuilding : &kLargeBurntBuilding;

  // The ground that it takes from fields.
  Object& plot = root.AddChild("Plot");
  plot.SetTag(tags::kBuilding);
  // A radius of 4 m, or 6 m for anything but small timber.
  plot.Add<Trigger>(Shape::Sphere(small ? 4 : 4 * kLargeScale));
  return building;
}

}  // namespace motti
