/*
 * Tunes the radio in steps of 0.1, derives the channel from the frequency, and holds each of the
 * two gun orders in force for 180 seconds through a delayed call to its end method. Tuning does
 * not update the channel by itself: ChannelUpdate has to follow.
 */
#include "campaign/radio_manager.h"

#include "campaign/radio_ui.h"
#include "platform/ui/widgets.h"

namespace motti {

namespace {

constexpr float kTuningStep = 0.1f;
constexpr float kOrderLength = 180;  // seconds

}  // namespace

void RadioManager::FrequencyDown() {
  Frequency -= kTuningStep;
  // A step past the end wraps round: from 4.6 down gives 6.6.
  if (Frequency < FrequencyMin) Frequency = FrequencyMax;
}

void RadioManager::FrequencyUp() {
  Frequency += kTuningStep;
  if (Frequency > FrequencyMax) Frequency = FrequencyMin;
}

// Rounding absorbs the float error that repeated steps build up. 4.6 gives channel 0, 5.5 gives 55
// - 46 = 9, and 6.6 gives 20.
void RadioManager::ChannelUpdate() { ActiveRadioChannel = RoundToInt(Frequency * 10) - 46; }

void RadioManager::SaveAmmoStart() {
  SavingAmmo = true;
  CallAfter<&RadioManager::SaveAmmoEnd>(kOrderLength);
}

void RadioManager::SaveAmmoEnd() {
  SavingAmmo = false;
  RadioUI::Instance->FastFireButton->Self().Show();
}

void RadioManager::FastFireStart() {
  FastFire = true;
  CallAfter<&RadioManager::FastFireEnd>(kOrderLength);
}

void RadioManager::FastFireEnd() {
  FastFire = false;
  RadioUI::Instance->SaveAmmoButton->Self().Show();
}

}  // namespace motti
