// A formation's eyes: a trigger sphere, on for one step at a time, that collects enemies for all its men.
#pragma once

#include "platform/core/core.h"

namespace motti {

class FormationAI;
class FormationStats;

class FormationDetect final : public Component {
 public:
  Ref<FormationStats> FromFormationStats;
  Ref<FormationAI> FromFormationAI;

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
