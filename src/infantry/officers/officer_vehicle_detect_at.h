// An anti-tank officer's second detector, which collects enemy vehicles.
#pragma once

#include "platform/core/core.h"

namespace motti {

class OfficerAI;
class OfficerAT;

class OfficerVehicleDetectAT final : public Component {
 public:
  Ref<OfficerAI> RefOfficerAI;
  Ref<OfficerAT> RefOfficerAT;

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
