// The menu's music: the tune of the side chosen last, which fades when a battle starts. It outlives the scenes.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class MusicManager final : public Singleton<MusicManager> {
 public:
  void FactionMusic(Side side);
  void FinnishFactionMusic() { FactionMusic(Side::kFinnish); }
  void SovietFactionMusic() { FactionMusic(Side::kSoviet); }
  // Start it with StartLoop.
  Loop VolumeFadeDown();

  bool& MusicPlaying(Side side) { return BySide(side, FinnishMusicPlaying, SovietMusicPlaying); }

  Ref<Speaker> MusicAudioSource;
  const Clip* SakkijarvenPolka = nullptr;
  const Clip* SovietAnthemInstrumental = nullptr;
  bool FinnishMusicPlaying = false;  // which tune was started last
  bool SovietMusicPlaying = false;

 private:
  void Created() override;

  float full_volume_ = 1;
};

}  // namespace motti
