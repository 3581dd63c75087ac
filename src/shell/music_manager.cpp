/*
 * Plays one side's tune at a time and remembers that side in the store, so that the next run opens
 * with the same tune. FactionMusic and the VolumeFadeDown loop both write the speaker's volume, so
 * a new tune first ends the fade and then restores full_volume_.
 */
#include "shell/music_manager.h"

#include "platform/audio/speaker.h"
#include "platform/store/store.h"

namespace motti {
namespace {

constexpr std::string_view kLastFactionKey = "LastFaction";
constexpr float kFadeInterval = 0.5f;
constexpr float kFadeFactor = 0.9f;
constexpr float kSilence = 0.001f;

}  // namespace

void MusicManager::FactionMusic(Side side) {
  // A fade still running would go on lowering the new tune and in the end stop it.
  StopLoop<&MusicManager::VolumeFadeDown>();
  MusicAudioSource->Stop();
  MusicAudioSource->Volume = full_volume_;
  MusicAudioSource->PlayOnce(BySide(side, SakkijarvenPolka, SovietAnthemInstrumental));
  MusicPlaying(side) = true;
  MusicPlaying(EnemyOf(side)) = false;
  Use<Store>().SetInt(kLastFactionKey, static_cast<int>(side));
}

Loop MusicManager::VolumeFadeDown() {
  do {
    co_await Seconds(kFadeInterval);
    // Each step keeps nine tenths: from a volume of 1 it takes 66 steps, about 33 s, to fall below
    // kSilence.
    MusicAudioSource->Volume *= kFadeFactor;
  } while (MusicAudioSource->Volume >= kSilence);
  MusicAudioSource->Stop();
}

void MusicManager::Created() {
  Self().Persist();
  // Read before FactionMusic, which writes this value back to the speaker.
  full_volume_ = MusicAudioSource->Volume;
  FactionMusic(SideOf(Use<Store>().GetInt(kLastFactionKey) != static_cast<int>(Side::kFinnish)));
}

}  // namespace motti
