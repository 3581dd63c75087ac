#include "infantry/soldier_sounds.h"

#include "shell/soldier_voices.h"
#include "shell/sound_clips.h"

namespace motti::soldier_sounds {
namespace {

const Clip* OneOf(const List<const Clip*>& clips) { return random::Pick(clips); }

List<const Clip*> SovietTunes() {
  const SoundClips& all = *SoundClips::Instance;
  return {all.BattleHymnOfTheRepublic,
          all.BattleCryForFreedom,
          all.YankeeDoddleAlt,
          all.EighthOfJanuary,
          all.WhiskeyBeforeBreakfast,
          all.CrippleCreek,
          all.ShenandoahBreakdown,
          all.HardTimesComeAgainNoMore,
          all.DrummonCaste_Irish,
          all.RedHairedBoy_Irish,
          all.MarchingThroughGeorgia_GourdBanjo,
          all.MarchingTrhoughGeorgia};
}

}  // namespace

const Clip* BattleCry(Side side) {
  const SoundClipsFIN& fin = *SoundClipsFIN::Instance;
  const SoundClipsRUS& rus = *SoundClipsRUS::Instance;
  if (side == Side::kFinnish) {
    return OneOf({nullptr, fin.Attack, fin.infantrySpotted, fin.EnemySpotted, fin.OpenFire, fin.Russians, fin.Perkele,
                  fin.Satana, fin.NjetVorlin, fin.ForTheFatherland, fin.Go, fin.PerkeleSatanaOldMan});
  }
  return OneOf({nullptr, rus.Attack.Take(1), rus.Attack.Take(2), rus.Attack.Take(3), rus.EnemySpotted.Take(1),
                rus.EnemySpotted.Take(2), rus.OpenFire.Take(1), rus.OpenFire.Take(2), rus.OpenFire.Take(3),
                rus.Finnish.Take(1), rus.ForMotherRussia.Take(1), rus.infantrySpotted.Take(1), rus.DavaiDavai.Take(1),
                rus.Go.Take(1), SoundClips::Instance->DeepScream.Take(1)});
}

const Clip* ChargeCry(Side side) {
  const SoundClipsFIN& fin = *SoundClipsFIN::Instance;
  const SoundClipsRUS& rus = *SoundClipsRUS::Instance;
  const Takes& scream = SoundClips::Instance->DeepScream;
  if (side == Side::kFinnish) {
    return OneOf(
        {fin.Perkele, fin.Satana, fin.Attack, scream.Take(1), fin.Charge, fin.ForTheFatherland, fin.OpenFire, fin.Go});
  }
  return OneOf({scream.Take(1), scream.Take(2), rus.Charge.Take(1), rus.Charge.Take(2), rus.Charge.Take(3),
                rus.ForMotherRussia.Take(1), rus.ForMotherRussia.Take(2), rus.Urrah.Take(1), rus.DavaiDavai.Take(2),
                rus.GoGoGo.Take(1), rus.Go.Take(1), rus.Go.Take(2), rus.OpenFire.Take(1), rus.EnemySpotted.Take(2)});
}

const Clip* ReloadCall(Side side) {
  const SoundClipsFIN& fin = *SoundClipsFIN::Instance;
  const SoundClipsRUS& rus = *SoundClipsRUS::Instance;
  if (side == Side::kFinnish) {
    return OneOf({fin.Reloading, fin.EnemySpotted, fin.Attack, fin.ForTheFatherland, fin.Russians});
  }
  return OneOf({rus.Reloading.Take(1), rus.Reloading.Take(2), rus.EnemySpotted.Take(2), rus.Attack.Take(2),
                rus.ForMotherRussia.Take(3)});
}

const Clip* PanicCry(Side side) {
  const SoundClipsFIN& fin = *SoundClipsFIN::Instance;
  const SoundClipsRUS& rus = *SoundClipsRUS::Instance;
  return side == Side::kFinnish ? OneOf({fin.BombsEverywhere, fin.No})
                                : OneOf({rus.BombsEverywhere.Take(1), rus.No.Take(1)});
}

const Clip* IdleTune(Side side) {
  if (side != Side::kFinnish) return OneOf(SovietTunes());
  const SoundClips& all = *SoundClips::Instance;
  return OneOf({all.ArkansasTraveller, all.CrippleCreek, all.CumberlandGap, all.RoseOfAlbamy,
                all.WhiskeyBeforeBreakfast, all.FallsOfRichmond, all.ShenandoahBreakdown, all.BrotherGreen, all.Dixie,
                all.HardTimesComeAgainNoMore, all.TolmensRetreatEnding, all.OhSusannah, all.WaitingForTheFederals,
                all.DrummonCaste_Irish, all.RebelRaid, all.RebelRaid});
}

const Clip* MarchingTune(Side side) {
  constexpr int kSovietMarches = 10;  // the first of their tunes
  if (side != Side::kFinnish) return SovietTunes()[random::Int(0, kSovietMarches)];
  const SoundClips& all = *SoundClips::Instance;
  return OneOf({all.Dixie, all.CrippleCreekAlt, all.CumberlandGap, all.ShenandoahBreakdown});
}

}  // namespace motti::soldier_sounds
