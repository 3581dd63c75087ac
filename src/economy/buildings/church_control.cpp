/*
 * Looks at the clock every 15 seconds and rings once the hour is 12, then holds a cooldown so that
 * the next checks in the same hour stay silent. A peal in a campaign can also spawn defenders in
 * front of the church.
 */
#include "economy/buildings/church_control.h"

#include "common/roll.h"
#include "economy/buildings/destruction_control.h"
#include "infantry/soldier_manager.h"
#include "platform/audio/speaker.h"
#include "platform/physics/physics.h"
#include "shell/game_manager.h"
#include "shell/sound_clips.h"
#include "shell/time_manager.h"

namespace motti {

namespace {

constexpr int kBellHour = 12;
// Eight checks long. An hour of game time that lasted longer than these 120 seconds would bring a
// second peal.
constexpr float kCooldown = 120;
constexpr float kChurchyardLength = 12;

const Template* DrawDefender() {
  const SoldierManager& kinds = *SoldierManager::Instance;
  return Roll<const Template*>({{50, kinds.SovietSoldierPrefab},
                                {58, kinds.SniperSovietPrefab},
                                {62, kinds.OfficerSovietPrefab},
                                {80, kinds.MGSovietPrefab},
                                {95, kinds.ArtilleristSovietPrefab},
                                {100, kinds.FlagbearerSovietPrefab}});
}

}  // namespace

void ChurchControl::SwitchedOn() { RestartLoop<&ChurchControl::MainTimer>(); }

Loop ChurchControl::MainTimer() {
  while (true) {
    co_await Seconds(15);
    CheckTime();
  }
}

void ChurchControl::CheckTime() {
  // The whole hour counts, not its first minute, since a check every 15 seconds could miss a
  // single moment.
  if (TimeManager::Instance->GameHours != kBellHour || BellCooldown) return;
  BellCooldown = true;
  CallAfter<&ChurchControl::BellsCooldownFalse>(kCooldown);
  StartRingingBells();
}

void ChurchControl::BellsCooldownFalse() { BellCooldown = false; }

void ChurchControl::StartRingingBells() {
  if (!RefDestructionControl) return;
  // Exactly 60 points still ring. The cooldown has already begun by now, even if the church turns
  // out to be a ruin.
  if (RefDestructionControl->HP < DestructionControl::kServiceHP) {
    Destroyed = true;
    return;
  }
  const SoundClips& clips = *SoundClips::Instance;
  BellAudioSource->PlayOnce(BigChurch ? clips.RussianChurchBellLong : clips.RussianChurchBellShort);
  // About one peal in three, as the draw must exceed 0.66.
  if (GameManager::Instance->IsCampaign() && random::Unit() > 0.66f) SpawnSovietSoldiers();
}

void ChurchControl::SpawnSovietSoldiers() {
  const int count = random::Int(2, 4);
  for (int i = 0; i < count; ++i) {
    SoldierSpawnPrefab = DrawDefender();
    // The point turns with the church, and all the men of one peal start from it.
    Soldier = Spawn(SoldierSpawnPrefab, AboveGround(Self().ToWorld(kForward * kChurchyardLength)));
  }
}

}  // namespace motti
