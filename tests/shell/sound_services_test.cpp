/*
 * Runs the menu and battle sound services in a small world without the rest of the game, and
 * checks which clips their speakers play, how loudly and for how long. Entering a scene advances
 * the world once, so its managers are there to be used.
 */
#include "content/scenes/sound_services.h"

#include <gtest/gtest.h>

#include "platform/audio/speaker.h"
#include "platform/store/store.h"
#include "shell/music_manager.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"

namespace motti {
namespace {

class SoundServicesTest : public testing::Test {
 protected:
  void Enter(std::string_view scene) {
    LoadScene(scene);
    world_.Advance();
  }
  // Null both for silence and for several sounds at once, so a match means that this clip plays
  // alone.
  static const Clip* OnlyClipOf(Ref<Speaker> speaker) {
    return speaker->Playbacks().size() == 1 ? speaker->Playbacks()[0].Of : nullptr;
  }
  void TearDown() override { EXPECT_EQ(world_.FaultCount(), 0); }

  World world_{{.Scenes = {{"Menu", AddMenuSound}, {"Battle", [] { AddBattleSound(Side::kFinnish); }}}}};
};

TEST_F(SoundServicesTest, AFourthSoundIsDroppedAndABugleCutsItselfOff) {
  Enter("Battle");
  SoundSources2D& flat = *SoundSources2D::Instance;
  const SoundClips& all = *SoundClips::Instance;
  const List<const Clip*> played{all.SaberDraw, all.Molotov, all.SaberSheath, all.HornLong};
  for (const Clip* clip : played) flat.PlaySound(clip, 0.5, 1.2);
  // Three sources take the first three clips in order; the fourth finds none free and must not
  // replace any.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(OnlyClipOf(flat.Sources[i]), played[i]);

  flat.PlayBugleSound(all.BugleAttention);
  flat.PlayBugleSound(all.BugleRetreat, 0.25);
  EXPECT_EQ(OnlyClipOf(flat.BugleCallSource), all.BugleRetreat);
  EXPECT_EQ(flat.BugleCallSource->Volume, 0.25);
}

TEST_F(SoundServicesTest, TheMusicRemembersTheLastSide) {
  Enter("Menu");
  EXPECT_EQ(OnlyClipOf(MusicManager::Instance->MusicAudioSource), MusicManager::Instance->SovietAnthemInstrumental);
  MusicManager::Instance->FinnishFactionMusic();
  EXPECT_FALSE(MusicManager::Instance->SovietMusicPlaying);
  EXPECT_EQ(Use<Store>().GetInt("LastFaction"), 1);

  // With the old manager gone, the next one can learn the side only from the store.
  MusicManager::Instance->Self().Destroy();
  world_.Advance();
  Enter("Menu");
  EXPECT_TRUE(MusicManager::Instance->FinnishMusicPlaying);
  EXPECT_EQ(OnlyClipOf(MusicManager::Instance->MusicAudioSource), MusicManager::Instance->SakkijarvenPolka);
}

TEST_F(SoundServicesTest, TheMusicFadesInBattleAndANewTuneIsHeardAgain) {
  Enter("Menu");
  Enter("Battle");
  MusicManager& music = *MusicManager::Instance;
  Speaker& speaker = *music.MusicAudioSource;
  // Read before the volume is changed, as the new tune must return to it.
  const float full = speaker.Volume;
  speaker.Volume = 1;
  music.StartLoop<&MusicManager::VolumeFadeDown>();
  // From a volume of 1 the fade ends between 32.8 and 33.2 seconds.
  world_.RunFor(32.8);
  EXPECT_TRUE(speaker.IsPlaying());
  world_.RunFor(0.4);
  EXPECT_FALSE(speaker.IsPlaying());

  music.StartLoop<&MusicManager::VolumeFadeDown>();
  // Starting a tune must also end the fade under way, or the volume would sink again during the
  // five seconds.
  music.FinnishFactionMusic();
  world_.RunFor(5);
  EXPECT_TRUE(speaker.IsPlaying());
  EXPECT_EQ(speaker.Volume, full);
}

}  // namespace
}  // namespace motti
