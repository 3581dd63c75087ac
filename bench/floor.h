// The bare-physics floor: Bullet alone stepping 300 capsules that walk on a 1025 x 1025 height field, with none of
// the engine around it. A battle's step is judged against it.
#pragma once

#include <memory>

namespace motti {

class BareWalkers {
 public:
  BareWalkers();
  ~BareWalkers();
  void Step(int steps);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace motti
