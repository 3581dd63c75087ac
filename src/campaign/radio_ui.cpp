/*
 * Turns clicks on the radio panel into changes of RadioManager and ArtilleryManager, then shows
 * the result. Tuning runs in a fixed order: the frequency moves, the channel is derived from it,
 * and UpdateDisplay redraws the panel for that channel. The channel also decides which transmit
 * page, if any, can be opened.
 */
#include "campaign/radio_ui.h"

#include "artillery/artillery_manager.h"
#include "campaign/radio_control.h"
#include "campaign/radio_manager.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "shell/captions.h"
#include "shell/game_main_ui.h"
#include "shell/quick_text_ui.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"

namespace motti {

namespace {

// Takes a pointer to a member of SoundClips, so the clip is looked up in the instance at the
// moment of playing. The volume is drawn at random between the two bounds.
void Play(const Clip* SoundClips::*clip, float quietest, float loudest, float pitch) {
  SoundSources2D::Instance->PlaySound(*SoundClips::Instance.*clip, random::Float(quietest, loudest), pitch);
}

void Buzz() { Play(&SoundClips::SovietBuzzer, 0.5f, 1, 0.8f); }

}  // namespace

void RadioUI::UseRadioButtonClick() {
  OperateRadioUI->Show();
  NearRadioUI->Hide();
  // Has to precede UpdateDisplay, or the panel would show the name and the transmit state of the
  // previous channel.
  RadioManager::Instance->ChannelUpdate();
  UpdateDisplay();
  Buzz();
}

void RadioUI::FrequencyDownButtonClick() {
  RadioManager::Instance->FrequencyDown();
  Retune();
}

void RadioUI::FrequencyUpButtonClick() {
  RadioManager::Instance->FrequencyUp();
  Retune();
}

void RadioUI::TransmitOrderButtonClick() {
  for (const auto& [channel, page] : TransmitPages()) {
    // A second press closes the page again. On a channel without a page, the press only makes the
    // sound.
    if (channel == RadioManager::Instance->ActiveRadioChannel) page->SetShown(!page->IsShown());
  }
  Play(&SoundClips::SovietBuzzer, 0.75f, 1, 1);
}

void RadioUI::Barrage() {
  // Only arms the selection; the target itself comes from a later tap on the map.
  RadioManager::Instance->SelectBarrageTarget = true;
  GameMainUI::Instance->MapButtonClick();
}

void RadioUI::SaveAmmo() {
  RadioManager::Instance->SaveAmmoStart();
  SaveAmmoButton->Self().Hide();
  QuickTextUI::Instance->SetColorText("Saving Ammo!");
}

void RadioUI::FastFire() {
  RadioManager::Instance->FastFireStart();
  FastFireButton->Self().Hide();
  QuickTextUI::Instance->SetColorText("Art. Fast Fire!");
}

void RadioUI::CodeRed() {
  ArtilleryManager& artillery = *ArtilleryManager::Instance;
  // The mark lands near the player, not exactly on him: the offset has an extent of 25 on the
  // first and third axes and none on the second.
  artillery.PlayerMarkPos = PlayerMotor::Instance->PlayerPos + random::Offset({25, 0, 25});
  artillery.PlayerMarkPosActive = true;
  artillery.DelayMarkPosNull();
}

void RadioUI::UpdateDisplay() {
  const RadioManager& radio = *RadioManager::Instance;
  SetCaption(*FrequencyText,
             {"Freq. (MHz): {}", "Частота (МГц): {}", "Frec. (MHz): {}", "Freq. (MHz): {}", "Taajuus (MHz): {}"},
             FormatNumber(radio.Frequency, "0.0"));
  // ActiveRadio is null once the player has left the set; the voltage text then keeps its last
  // value.
  if (radio.ActiveRadio) {
    SetCaption(*VoltageText,
               {"Voltage (V): {}", "Напряжение (В): {}", "Tensión (V): {}", "Spannung (V): {}", "Jännite (V): {}"},
               FormatNumber(radio.ActiveRadio->Get<RadioControl>()->Voltage, "0.0"));
  }
  // ChannelNames and ChannelTransmitable need an entry for every channel on the dial: 0 to 20 with
  // the default frequency limits.
  SetCaption(*ChannelNameText, radio.ChannelNames[radio.ActiveRadioChannel]);
  // Closes whatever page was open, so that a page does not outlive the channel it belongs to.
  for (const auto& [channel, page] : TransmitPages()) page->Hide();
  TransmitButton->SetEnabled(radio.ChannelTransmitable[radio.ActiveRadioChannel]);
}

void RadioUI::Retune() {
  RadioManager::Instance->ChannelUpdate();
  UpdateDisplay();
  // The second chance is drawn only when the first fails: 20% long feedback, 0.8 * 0.4 = 32% short
  // feedback, and the remaining 48% the buzzer.
  if (random::Chance(0.2f)) {
    Play(&SoundClips::Feedback, 0.75f, 1.1f, 0.6f);
  } else if (random::Chance(0.4f)) {
    Play(&SoundClips::FeedbackShort, 0.5f, 1.2f, 0.6f);
  } else {
    Buzz();
  }
}

std::array<std::pair<int, Ref<Object>>, 4> RadioUI::TransmitPages() const {
  // A new page needs its channel here; both the toggle and the hiding in UpdateDisplay run over
  // this list.
  return {{{9, TransmitHQRequestUI},
           {11, TransmitSectorBasesUI},
           {16, TransmitSectorFieldCommandUI},
           {19, TransmitSectorArtilleryUI}}};
}

}  // namespace motti
