/*
 * Checks every two seconds whether the player is within 4 m of this set, and shows or hides the
 * shared radio panel accordingly. All sets share that panel and RadioManager's ActiveRadio, so a
 * set clears ActiveRadio only if it still holds that place.
 */
#include "campaign/radio_control.h"

#include "campaign/radio_manager.h"
#include "campaign/radio_ui.h"
#include "platform/audio/speaker.h"
#include "player/player_motor.h"
#include "shell/sound_clips.h"

namespace motti {

void RadioControl::Started() { StartLoop<&RadioControl::MainTimer>(); }

Loop RadioControl::MainTimer() {
  while (true) {
    co_await Seconds(2);
    CheckPlayerNear();
  }
}

void RadioControl::CheckPlayerNear() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  // While the player flies or drives a tank, PlayerNear and the panel stay as they were.
  if (player.Flying || player.DrivingTank) return;
  RadioUI& panel = *RadioUI::Instance;
  Ref<Object>& active = RadioManager::Instance->ActiveRadio;
  const bool on_offer = panel.NearRadioUI->IsShown() || panel.OperateRadioUI->IsShown();
  // The exchange stores the new state and yields the old one. Only the set that the player has
  // just left may hide the panel; without was_near, every distant set would close it at its next
  // check.
  const bool was_near = std::exchange(PlayerNear, Distance(Position(), player.PlayerPos) < 4);

  if (PlayerNear && !on_offer) {
    panel.NearRadioUI->Show();
    // Must come before UpdateDisplay, which reads the voltage from the active radio.
    active = Self();
    panel.UpdateDisplay();
    AudioUpdate();
  } else if (!PlayerNear && was_near && on_offer) {
    panel.NearRadioUI->Hide();
    panel.OperateRadioUI->Hide();
    if (active == Self()) active = nullptr;
  }
}

void RadioControl::AudioUpdate() {
  // Without this check, each new approach would start the looping noise again from the beginning.
  if (RadioAudioSource1->IsPlaying()) return;
  RadioAudioSource1->Clip = SoundClips::Instance->Noise;
  RadioAudioSource1->Loops = true;
  RadioAudioSource1->Play();
}

}  // namespace motti
