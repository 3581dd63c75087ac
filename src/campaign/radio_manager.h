// The state of the field radio: its tuning, and the orders to the guns that are in force.
#pragma once

#include <string>

#include "platform/core/core.h"
#include "shell/captions.h"

namespace motti {

class RadioManager final : public Singleton<RadioManager> {
 public:
  void FrequencyDown();
  void FrequencyUp();
  void ChannelUpdate();
  void SaveAmmoStart();
  void SaveAmmoEnd();
  void FastFireStart();
  void FastFireEnd();

  Ref<Object> ActiveRadio;  // the set that the player stands at
  int ActiveRadioChannel = 10;
  List<Captions> ChannelNames;  // in every menu language
  List<bool> ChannelTransmitable;
  float Frequency = 5.5f;  // MHz
  float FrequencyMin = 4.6f;
  float FrequencyMax = 6.6f;
  bool SelectAirstrikeTarget = false;
  bool SelectBarrageTarget = false;  // the next stronghold tapped on the map is shelled
  bool SavingAmmo = false;
  bool FastFire = false;
};

}  // namespace motti
