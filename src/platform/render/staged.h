// Keeps a list of the running components of one type, so that nobody has to walk the scene to draw it.
#pragma once

#include <span>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/world.h"

namespace motti {

template <class T>
class Staged : public Component {
 public:
  // Those that are enabled and on an active object, in no particular order.
  static std::span<T* const> Running() { return Use<Cast>().Members; }

 protected:
  void SwitchedOn() override {
    std::vector<T*>& members = Use<Cast>().Members;
    place_ = members.size();
    members.push_back(static_cast<T*>(this));
  }
  void SwitchedOff() override {
    std::vector<T*>& members = Use<Cast>().Members;
    members[place_] = members.back();
    static_cast<Staged*>(members[place_])->place_ = place_;
    members.pop_back();
  }

 private:
  struct Cast final : Service {
    std::vector<T*> Members;
  };

  std::size_t place_ = 0;
};

}  // namespace motti
