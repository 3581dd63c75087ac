#include "platform/physics/internal/tree_update.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdint>
#include <cstring>

namespace motti {
namespace {

using Lanes = float __attribute__((vector_size(16)));
using Bits = std::int32_t __attribute__((vector_size(16)));

Lanes LanesOf(const btVector3& v) {
  Lanes lanes;
  std::memcpy(&lanes, v.m_floats, sizeof lanes);
  return lanes;
}

Lanes AbsOf(Lanes lanes) { return reinterpret_cast<Lanes>(reinterpret_cast<Bits>(lanes) & 0x7fffffff); }

bool AllThree(Bits bits) { return bits[0] && bits[1] && bits[2]; }

// The tree's merging of two boxes into a third, which sets three axes only: each side is the first box's where it
// lies strictly beyond the second's, else the second's. Whether any side changed is told as the tree tells it.
bool MergeInto(const btDbvtVolume& first, const btDbvtVolume& second, btDbvtVolume& into) {
  const Lanes first_low = LanesOf(first.Mins());
  const Lanes second_low = LanesOf(second.Mins());
  const Lanes first_high = LanesOf(first.Maxs());
  const Lanes second_high = LanesOf(second.Maxs());
  const Lanes low = first_low < second_low ? first_low : second_low;
  const Lanes high = first_high > second_high ? first_high : second_high;
  const Bits changed = (low != LanesOf(into.Mins())) | (high != LanesOf(into.Maxs()));
  std::memcpy(into.tMins().m_floats, &low, 3 * sizeof(float));
  std::memcpy(into.tMaxs().m_floats, &high, 3 * sizeof(float));
  return changed[0] || changed[1] || changed[2];
}

// Whether the box holds the other whole, as the tree weighs it.
bool Holds(const btDbvtVolume& box, const btDbvtVolume& other) {
  return AllThree((LanesOf(box.Mins()) <= LanesOf(other.Mins())) & (LanesOf(box.Maxs()) >= LanesOf(other.Maxs())));
}

int IndexOf(const btDbvtNode& node) { return node.parent->childs[1] == &node ? 1 : 0; }

// Which child a box of these summed corners goes down to: the one whose corners' sum lies nearer, each distance the
// sum of the axes' in the order x, y, z, and the second unless the first is strictly nearer, as the tree chooses.
int Nearer(Lanes sum, const btDbvtNode& node) {
  const btDbvtVolume& first = node.childs[0]->volume;
  const btDbvtVolume& second = node.childs[1]->volume;
  const Lanes to_first = AbsOf(sum - (LanesOf(first.Mins()) + LanesOf(first.Maxs())));
  const Lanes to_second = AbsOf(sum - (LanesOf(second.Mins()) + LanesOf(second.Maxs())));
  const Lanes xy = __builtin_shufflevector(to_first, to_second, 0, 4, 1, 5);
  const Lanes z = __builtin_shufflevector(to_first, to_second, 2, 6, 2, 6);
  const Lanes distances = (xy + __builtin_shufflevector(xy, xy, 2, 3, 2, 3)) + z;
  return distances[0] < distances[1] ? 0 : 1;
}

}  // namespace

void UpdateLeaf(btDbvt& tree, btDbvtNode& leaf, btDbvtVolume& box) {
  if (tree.m_lkhd >= 0 || &leaf == tree.m_root) return tree.update(&leaf, box);

  // Taken out: its sibling takes its parent's place, and the boxes above are refitted for as long as they change.
  btDbvtNode* const parent = leaf.parent;
  btDbvtNode* const sibling = parent->childs[1 - IndexOf(leaf)];
  if (btDbvtNode* above = parent->parent) {
    above->childs[IndexOf(*parent)] = sibling;
    sibling->parent = above;
    while (above && MergeInto(above->childs[0]->volume, above->childs[1]->volume, above->volume)) above = above->parent;
  } else {
    tree.m_root = sibling;
    sibling->parent = nullptr;
  }
  // The tree frees the node it kept spare, keeps the parent's instead, and takes it again for the leaf's new parent.
  btAlignedFree(tree.m_free);
  tree.m_free = nullptr;

  // Put in again from the top, beside the leaf it comes down to, and the boxes above widened until one holds it.
  leaf.volume = box;
  btDbvtNode* beside = tree.m_root;
  const Lanes sum = LanesOf(leaf.volume.Mins()) + LanesOf(leaf.volume.Maxs());
  while (beside->isinternal()) beside = beside->childs[Nearer(sum, *beside)];
  btDbvtNode* above = beside->parent;
  btDbvtNode* node = parent;
  node->parent = above;
  node->data = nullptr;
  node->childs[1] = nullptr;
  MergeInto(leaf.volume, beside->volume, node->volume);
  if (above) above->childs[IndexOf(*beside)] = node;
  node->childs[0] = beside;
  beside->parent = node;
  node->childs[1] = &leaf;
  leaf.parent = node;
  if (!above) {
    tree.m_root = node;
    return;
  }
  do {
    if (Holds(above->volume, node->volume)) break;
    MergeInto(above->childs[0]->volume, above->childs[1]->volume, above->volume);
    node = above;
  } while ((above = node->parent));
}

}  // namespace motti
