// A shore sensor off one side of a warship's bow.
#pragma once

#include "platform/core/core.h"

namespace motti {

class IroncladAI;

class IroncladNavColDetect final : public Component {
 public:
  Ref<IroncladAI> RefIroncladAI;
  bool RightNavCol = false;

 private:
  void Entered(Object& other) override;
  void Left(Object& other) override;
  void SwitchedOn() override;
  void Report() const;

  List<Ref<Object>> shores_;  // inside it
};

}  // namespace motti
