// The solver's broadphase: Bullet's sweep and prune over 32-bit edges, which never compares addresses, so that a replay
// finds the same pairs in the same order. Two of its chores are done here for less, to the same edges, handles and
// pairs, in the same order:
// - a new box's edges are put in their places along each axis at once, where Bullet swaps them down from the end one
//   place at a time, past nearly every other edge;
// - a box given again as it was, to the bit, is left as it is, where Bullet would quantize it again to move nothing;
// - a box's corners are quantized together, in the lanes of one register, to the numbers Bullet gives them one by one;
// - a box removed has the edges above its own moved down at once, where Bullet swaps its edges up to the end.
#pragma once

#include <BulletCollision/BroadphaseCollision/btAxisSweep3.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <vector>

namespace motti {

// The box that Bullet's world gives a form in its broadphase, to the bit: its shape's box where it is, grown by the
// contact threshold, and where `swept` (a rigid body that moves) joined with the same where it is foretold to be.
// Capsules, boxes, spheres and compounds are weighed here, in the lanes of a register, by the operations of Bullet's
// own code for each, in its order; shapes of other kinds are asked for their boxes. False where Bullet's world would
// rather switch the form off, its box being too large for anything that moves.
bool FormBox(const btCollisionObject& form, bool swept, btVector3& low, btVector3& high);

class BoxSweep final : public bt32BitAxisSweep3 {
 public:
  BoxSweep(const btVector3& world_low, const btVector3& world_high, unsigned most_boxes);

  btBroadphaseProxy* createProxy(const btVector3& low, const btVector3& high, int shape_type, void* owner, int group,
                                 int mask, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& low, const btVector3& high,
               btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

 private:
  // Moves the handle's two new edges, the last along the axis, to their places, as Bullet's sorting down would; on
  // the last axis it also finds the pairs that sorting finds, and forgets those it forgets.
  void SlideIn(int axis, Handle& handle, bool pairs, btDispatcher* dispatcher);
  void Raise(int axis, Edge& edge, unsigned by);
  // The edges of a box's corners along the three axes; the high corner's are odd.
  void Quantize(const btVector3& low, const btVector3& high, unsigned (&lows)[3], unsigned (&highs)[3]) const;

  // By handle: whether it has been given a box since it was made. Bullet leaves a new handle's box as its last owner
  // left it, so only a box given since tells whether the edges stand for it.
  std::vector<std::uint8_t> boxed_;
  std::vector<Handle*> parted_;  // from a new box, once its meetings are made
};

}  // namespace motti
