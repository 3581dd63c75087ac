#include "platform/physics/internal/tree_update.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace motti {
namespace {

// The tree as a string of its nodes from the top, each box to the bit, with every leaf's owner.
void Describe(const btDbvtNode* node, std::string& out) {
  if (!node) {
    out.append("-");
    return;
  }
  const auto bits = [&out](float f) {
    std::uint32_t word;
    std::memcpy(&word, &f, sizeof word);
    out.append(std::to_string(word)).append(",");
  };
  for (int axis = 0; axis < 3; ++axis) {
    bits(node->volume.Mins()[axis]);
    bits(node->volume.Maxs()[axis]);
  }
  if (node->isleaf()) {
    out.append("L").append(std::to_string(reinterpret_cast<std::uintptr_t>(node->data))).append(";");
    return;
  }
  if (node->childs[0]->parent != node || node->childs[1]->parent != node) out.append("!");
  out.append("(");
  Describe(node->childs[0], out);
  Describe(node->childs[1], out);
  out.append(")");
}

// Leaves put in, moved and taken out on seeded input, in two trees: one moved by the tree's own update and one by
// ours, which must leave the same tree, box for box, after every move. Boxes lie on a coarse grid, so that sums tie
// and boxes hold one another often, and some are moved only a little.
TEST(TreeUpdate, LeavesTheTreeThatItsOwnUpdateLeaves) {
  std::uint32_t seed = 77;
  const auto chance = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  const auto box = [&] {
    const auto at = [&](float span) { return std::floor(span * chance()) * 0.5f; };
    const btVector3 low(at(200) - 50, at(20), at(200) - 50);
    return btDbvtVolume::FromMM(low, low + btVector3(at(8), at(6), at(8)));
  };
  btDbvt theirs;
  btDbvt ours;
  std::vector<btDbvtNode*> their_leaves;
  std::vector<btDbvtNode*> our_leaves;
  std::vector<std::uintptr_t> owners;
  std::uintptr_t next_owner = 1;
  for (int step = 0; step < 6000; ++step) {
    const float roll = chance();
    if (their_leaves.size() < 3 || roll < 0.1f) {
      const btDbvtVolume volume = box();
      auto* owner = reinterpret_cast<void*>(next_owner++);
      their_leaves.push_back(theirs.insert(volume, owner));
      our_leaves.push_back(ours.insert(volume, owner));
    } else if (roll < 0.15f) {
      const auto i = static_cast<std::size_t>(chance() * static_cast<float>(their_leaves.size()));
      theirs.remove(their_leaves[i]);
      ours.remove(our_leaves[i]);
      their_leaves.erase(their_leaves.begin() + static_cast<std::ptrdiff_t>(i));
      our_leaves.erase(our_leaves.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      const auto i = static_cast<std::size_t>(chance() * static_cast<float>(their_leaves.size()));
      btDbvtVolume volume = roll < 0.5f ? btDbvtVolume::FromCE(their_leaves[i]->volume.Center() + btVector3(0.5f, 0, 0),
                                                               their_leaves[i]->volume.Extents())
                                        : box();
      btDbvtVolume copy = volume;
      theirs.update(their_leaves[i], volume);
      UpdateLeaf(ours, *our_leaves[i], copy);
    }
    if (step % 50 == 0 || step > 5900) {
      std::string a;
      std::string b;
      Describe(theirs.m_root, a);
      Describe(ours.m_root, b);
      ASSERT_EQ(a, b) << "step " << step;
    }
  }
}

}  // namespace
}  // namespace motti
