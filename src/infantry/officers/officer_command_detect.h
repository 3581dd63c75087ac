// The reach of a commander's voice: a trigger sphere that puts the free men of his side under his command.
#pragma once

#include "platform/core/core.h"

namespace motti {

class OfficerAI;
class OfficerCommandAI;

class OfficerCommandDetect final : public Component {
 public:
  Ref<OfficerAI> RefOfficerAI;
  Ref<OfficerCommandAI> RefOfficerCommandAI;

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
