// The player's command sphere. It lists his side's soldiers, riders, formations and tanks within earshot and shows
// their order panels.
#pragma once

#include "platform/core/core.h"

namespace motti {

class PlayerDetectCommand final : public Component {
  void Entered(Object& other) override;
  void Left(Object& other) override;
};

}  // namespace motti
