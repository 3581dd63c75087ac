/*
 * Builds the objects that take over when a terrain tree falls or burns. Each template pairs a name
 * with a build function, and RegisterFallingTrees gives the TreeManager their addresses. The
 * manager keeps pointers, so the templates must stay at namespace scope.
 */
#include "content/terrain/falling_trees.h"

#include "common/layers.h"
#include "content/effects/effects.h"
#include "content/models/trees.h"
#include "content/sounds/nature.h"
#include "content/sounds/speakers.h"
#include "content/sounds/work.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/model_view.h"
#include "terrain/tree_fall_control.h"
#include "terrain/tree_manager.h"

namespace motti {
namespace {

// Nothing pushes it, and it freezes after three seconds: leaning this far, it is down in time.
constexpr float kLean = 17;

// It looks like the tree that it replaces, snow and all.
template <TreeSpecies kSpecies>
void BuildFallingTree(Object& root) {
  // The species is an index into the terrain's own tree kinds, which is how a snowy terrain yields
  // a snowy trunk. Away from any terrain every species falls back to the plain pine.
  const Ref<Terrain> terrain = TerrainAt(root.Position());
  const TreeKind& kind = terrain ? *terrain->TreeKinds()[kSpecies] : trees::kPine;
  root.SetLayer(layers::kDebris);
  // The heading is worked out from where the tree stands, so neighbours fall in different
  // directions.
  const float heading = 720 * Noise(root.Position().x * 3.7f, root.Position().z * 3.7f);
  Object& trunk = root.AddChild("Trunk", kZero, {kLean, heading, 0});
  trunk.Add<ModelView>(kind.Look);

  TreeFallControl& fall = root.Add<TreeFallControl>();
  // The capsule is centred at half the trunk's height, which puts its lower end at the root: a
  // trunk of 10 is centred at 5.
  fall.TreeCapsuleCollider =
      trunk.Add<Collider>(Shape::Capsule(0.4f, kind.TrunkHeight, kUp * (kind.TrunkHeight / 2)), 1.0f);
  // Standing neighbours would otherwise catch the trunk on its way down.
  fall.TreeCapsuleCollider->SetMeetsTrees(false);
  fall.TreeRigidbody = root.Add<Body>(BodySettings{.Mass = 30});
  AddSound(root, SoundKind::kAmbience, clips::kTreeFall);
}

void BuildTreeFire(Object& root) {
  AddEffect(root, "Flames", effects::kTreeFire);
  AddSound(root, SoundKind::kAmbience, clips::kFireBurning);
  // Flames and sound both belong to the root, so they end together after 30 seconds.
  root.DestroyAfter(30);
}

const Template kPineTreeFall{"PineTreeFall", BuildFallingTree<kPine>};
const Template kPineTreeTallFall{"PineTreeTallFall", BuildFallingTree<kTallPine>};
const Template kBirchTreeFall{"BirchTreeFall", BuildFallingTree<kBirch>};
const Template kTreeFirePine{"TreeFirePine", BuildTreeFire};

}  // namespace

void RegisterFallingTrees(TreeManager& manager) {
  manager.PineTreeFall = &kPineTreeFall;
  manager.PineTreeTallFall = &kPineTreeTallFall;
  manager.BirchTreeFall = &kBirchTreeFall;
  manager.TreeFirePine = &kTreeFirePine;
}

}  // namespace motti
