// The algorithms of the pairs of convex shapes that Bullet weighs by GJK. Most such pairs in a battle are the hulls of
// vehicles and airplanes beside structures and each other, their boxes overlapping but the shapes apart. GJK adds a
// contact only where the shapes lie within the manifold's breaking distance; a pair that lies apart by more than that
// and both margins, along a side of the boxes around the shapes or the line between their centres, is spared it, and
// given just what Bullet's pass leaves then: the manifold set on the result, and its points refreshed if the pair
// owns it. A pair that lies where GJK last weighed it, both places the same to the bit, is given the point GJK gave it
// then, or none, without asking again. The manifolds come out the same to the bit.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

class btCollisionConfiguration;
class btCollisionDispatcher;

namespace motti {

class ConvexPairs final : public btCollisionAlgorithmCreateFunc {
 public:
  // `spare` (metres) lengthens, or below 0 shortens, the distance beyond which a pair is taken to be apart: a shorter
  // one changes the contacts, which is how the tests show that they weigh pairs near it.
  explicit ConvexPairs(btCollisionConfiguration& configuration, float spare = 0);

  // A configuration whose pool of algorithms has pieces large enough for ours.
  static btDefaultCollisionConstructionInfo Settings();

  // Makes the dispatcher's algorithms for the pairs of boxes, hulls, capsules and spheres that the configuration
  // leaves to its general convex test, but those of capsules and spheres, which it weighs by their segments.
  void Register(btCollisionDispatcher& dispatcher);

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override;

 private:
  btCollisionConfiguration& configuration_;
  btConvexConvexAlgorithm::CreateFunc* general_ = nullptr;  // the configuration's own, which all cases fall back on
  float spare_;
};

}  // namespace motti
