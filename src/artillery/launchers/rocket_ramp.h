// A row of rails or tubes that empties from the last to the first, and is reloaded with one rocket a second.
#pragma once

#include "platform/core/core.h"

namespace motti {

class RocketRamp : public Component {
 public:
  List<Ref<Object>> Rockets;  // the models of the loaded rockets
  int RocketsOnRamp = 0;
  bool Reloading = false;
  const Template* RocketPrefab = nullptr;
  Ref<Object> Rocket;  // launched last

 protected:
  void Started() override;
  void LaunchRocket(const Template* rocket);
  void BeginReload();

 private:
  Loop ReloadTimer();
  void ReloadRocket();
};

}  // namespace motti
