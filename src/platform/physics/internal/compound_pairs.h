// The algorithms of the pairs in which one side, or both, is a compound of parts kept without a tree of their boxes, as
// every compound body of ours is. Bullet's walk of such a compound takes, for each part, the part's place in the world,
// its box and the other side's box, and after the walk takes all three again for each part it keeps an algorithm for,
// to let go of those whose boxes no longer meet. Ours takes the other side's box once a pass and each part's place and
// box once, and lets go of the same algorithms by the same test; it makes, keeps and frees the same algorithms and
// manifolds in the same order, so the contacts come out the same to the bit.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionConfiguration;
class btCollisionDispatcher;

namespace motti {

class CompoundPairs final {
 public:
  explicit CompoundPairs(btCollisionConfiguration& configuration);

  // Makes the dispatcher's algorithms for the pairs that the configuration leaves to its walk of a compound's parts,
  // with the compound on either side or both.
  void Register(btCollisionDispatcher& dispatcher);

 private:
  struct Walk final : btCollisionAlgorithmCreateFunc {
    explicit Walk(bool swapped) : Swapped(swapped) {}
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;
    bool Swapped;                                    // the compound is the second of the pair
    btCollisionAlgorithmCreateFunc* Both = nullptr;  // the configuration's, for two compounds of which one has a tree
  };

  btCollisionConfiguration& configuration_;
  Walk first_{false};
  Walk second_{true};
};

}  // namespace motti
