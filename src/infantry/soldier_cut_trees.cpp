/*
 * Every eight seconds a man on wood-cutting duty without a tree collects those within 30 m, drops
 * the ones already claimed and claims one at random. The claim becomes his brain's waypoint and
 * goes into a list shared through TreeManager, which keeps two men off one tree. TreeFall pays out
 * the wood and clears the choice, so that the loop picks again.
 */
#include "infantry/soldier_cut_trees.h"

#include "economy/res_manager.h"
#include "infantry/soldier_ai.h"
#include "infantry/soldier_motor.h"
#include "platform/terrain/terrain.h"
#include "terrain/terrain_mod_manager.h"
#include "terrain/tree_manager.h"

namespace motti {
namespace {

constexpr float kSearchRange = 30;
constexpr float kWoodPerTree = 2;

}  // namespace

void SoldierCutTrees::SelectNearestTree() {
  std::optional<int> choice;
  for (const int tree : FreeTrees()) {
    if (Distance(TreePositions[tree], Position()) < 100) choice = tree;
  }
  if (choice) Claim(*choice);
}

void SoldierCutTrees::TreeFall() {
  // A man called away before the tree falls earns no wood.
  if (FromSoldierMotor->Opmode != SoldierOpmode::kCutWood) return;
  Log("Tree FALL");
  ResManager::Instance->Wood += kWoodPerTree;
  Reset();
}

void SoldierCutTrees::Reset() {
  AxeTime = 0;
  TreeSelected = false;
  // FreeTrees counts by this list, so the positions left behind are not read.
  TreeInstances.Clear();
}

void SoldierCutTrees::SwitchedOn() { RestartLoop<&SoldierCutTrees::MainTimer>(); }

Loop SoldierCutTrees::MainTimer() {
  while (true) {
    co_await Seconds(8);
    const SoldierMotor& body = *FromSoldierMotor;
    if (!CuttingTrees || TreeSelected || body.Dead || body.Opmode != SoldierOpmode::kCutWood) continue;
    CheckForTreesNear();
    SelectRandomTree();
  }
}

void SoldierCutTrees::CheckForTreesNear() {
  if (!TerrainModManager::Instance->TerrainMain) return;
  terrain_ = TerrainModManager::Instance->TerrainMain;
  TreePositions.Clear();
  TreeInstances.Clear();
  for (const int index : terrain_->TreesNear(Position(), kSearchRange)) {
    const Tree& tree = terrain_->Trees()[index];
    const Vec3 foot = terrain_->FootOf(tree);
    if (tree.HeightScale <= 0 || tree.Kind > kBirch || Distance(foot, Position()) >= kSearchRange) continue;
    // The two lists grow together and share one index. If terrain trees 7 and 42 are collected,
    // FreeTrees returns 0 and 1, and Claim(1) makes 42 the ActiveTree.
    TreePositions.Add(foot);
    TreeInstances.Add(index);
  }
}

void SoldierCutTrees::SelectRandomTree() {
  const List<int> free = FreeTrees();
  if (!free.IsEmpty()) Claim(random::Pick(free));
}

List<int> SoldierCutTrees::FreeTrees() const {
  List<int> free;
  for (int i = 0; i < TreeInstances.Count(); ++i) {
    if (!TreeManager::Instance->TreesBeeingCut.Contains(terrain_->Trees()[TreeInstances[i]])) free.Add(i);
  }
  return free;
}

void SoldierCutTrees::Claim(int collected) {
  ActiveTree = TreeInstances[collected];
  FromSoldierAI->Waypoint = TreePositions[collected];
  TreeSelected = true;
  TreeManager::Instance->TreesBeeingCut.Add(terrain_->Trees()[ActiveTree]);
}

}  // namespace motti
