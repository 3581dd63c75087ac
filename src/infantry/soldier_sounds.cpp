/*
 * Draws a random clip for an occasion and, in most cases, a side, and hands it back for the caller
 * to play. Finnish phrases are single clips, while Soviet ones come in numbered takes, which a
 * helper can spread out into one list. The make-up of each list sets the odds: a clip entered
 * twice comes twice as often, and a null entry stands for silence. Nothing is remembered between
 * calls, so the same clip may come twice running.
 */
#include "infantry/soldier_sounds.h"

#include "shell/soldier_voices.h"
#include "shell/sound_clips.h"

namespace motti::soldier_sounds {
namespace {

const Clip* OneOf(const List<const Clip*>& clips) { return random::Pick(clips); }

// The first two or three takes of each phrase, and then single ones.
const Clip* OneOf(std::initializer_list<const Takes*> phrases, int takes, List<const Clip*> clips) {
  // Takes are numbered from 1. The single clips arrive by value, and the takes are added behind
  // them in that copy. Four phrases with three takes and four singles make 16 entries, each with a
  // chance of 1 in 16.
  for (const Takes* phrase : phrases) {
    for (int take = 1; take <= takes; ++take) clips.Add(phrase->Take(take));
  }
  return OneOf(clips);
}

// The four phrases give eight entries, so with four others two answers in three are a plain
// assent. Each clip added to the others lowers that share.
const Clip* SovietAssentOr(const List<const Clip*>& others) {
  const SoundClipsRUS& rus = *SoundClipsRUS::Instance;
  return OneOf({&rus.Yes, &rus.YesSir, &rus.Okay, &rus.Affirmative}, 2, others);
}

// The order matters: MarchingTune draws by index from the front of this list, while IdleTune draws
// from the whole of it.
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

// The null entry makes him keep silent once in 12 draws on the Finnish side and once in 15 on the
// other. Here, as in the other functions that test for the Finnish side, any other value, kNone
// included, gets the Soviet or general list.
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

// Unlike BattleCry it has no null entry. A phrase weighs as much as the number of its takes
// listed: the three of Charge make it 3 in 14 on the Soviet side.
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

// Only some of the calls speak of reloading: one entry in five for the Finns, two in five for the
// Soviets. The rest are ordinary battle cries.
const Clip* ReloadCall(Side side) {
  const SoundClipsFIN& fin = *SoundClipsFIN::Instance;
  const SoundClipsRUS& rus = *SoundClipsRUS::Instance;
  if (side == Side::kFinnish) {
    return OneOf({fin.Reloading, fin.EnemySpotted, fin.Attack, fin.ForTheFatherland, fin.Russians});
  }
  return OneOf({rus.Reloading.Take(1), rus.Reloading.Take(2), rus.EnemySpotted.Take(2), rus.Attack.Take(2),
                rus.ForMotherRussia.Take(3)});
}

// Either cry is equally likely. SoldierMotor::Panic calls this in 40 percent of panics, so each
// cry is heard in about one panic in five.
const Clip* PanicCry(Side side) {
  const SoundClipsFIN& fin = *SoundClipsFIN::Instance;
  const SoundClipsRUS& rus = *SoundClipsRUS::Instance;
  return side == Side::kFinnish ? OneOf({fin.BombsEverywhere, fin.No})
                                : OneOf({rus.BombsEverywhere.Take(1), rus.No.Take(1)});
}

// RebelRaid stands twice among the 16 Finnish entries, which makes it 1 in 8 instead of 1 in 16.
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
  // The index must stay inside SovietTunes, which has 12 entries. The last of them is never
  // reached from here, and a tune inserted near the front pushes another out of the marches.
  if (side != Side::kFinnish) return SovietTunes()[random::Int(0, kSovietMarches)];
  const SoundClips& all = *SoundClips::Instance;
  return OneOf({all.Dixie, all.CrippleCreekAlt, all.CumberlandGap, all.ShenandoahBreakdown});
}

// LetsGo comes in 60 percent of the calls, and the two clips of FireCall share the rest at 20
// percent each.
const Clip* PistolCall() { return random::Chance(0.6f) ? SoundClips::Instance->LetsGo : FireCall(); }

const Clip* FireCall() { return OneOf({SoundClips::Instance->ShootHim, SoundClips::Instance->Fire}); }

const Clip* FollowOrder(Side side) {
  const SoundClipsFIN& fin = *SoundClipsFIN::Instance;
  const SoundClipsRUS& rus = *SoundClipsRUS::Instance;
  if (side == Side::kFinnish) return OneOf({fin.FollowMe, fin.ThisWay, fin.ComeOn, fin.Go, fin.GetInLine});
  // Five phrases with three takes and no singles: 15 entries, so each phrase is heard one time in
  // five.
  return OneOf({&rus.FollowMe, &rus.ThisWay, &rus.ComeOn, &rus.DavaiDavai, &rus.Go}, 3, {});
}

const Clip* StayOrder(Side side) {
  const SoundClipsFIN& fin = *SoundClipsFIN::Instance;
  const SoundClipsRUS& rus = *SoundClipsRUS::Instance;
  if (side == Side::kFinnish) return OneOf({fin.StayHere, fin.Stay, fin.Wait, fin.AtEaseSoldiers, fin.ThankYou});
  // Twelve entries come from the phrases and four from the singles, so a single such as Hmm is
  // drawn once in 16 orders.
  return OneOf({&rus.Stay, &rus.StayHere, &rus.Wait, &rus.AtEaseSoldiers}, 3,
               {rus.Okay.Take(1), rus.Okay.Take(2), rus.Hmm.Take(1), rus.ISmellSausages.Take(1)});
}

const Clip* ChargeOrder(Side side) {
  const SoundClipsFIN& fin = *SoundClipsFIN::Instance;
  const SoundClipsRUS& rus = *SoundClipsRUS::Instance;
  if (side == Side::kFinnish) return OneOf({fin.Charge, fin.Go, fin.Forward, fin.Attack});
  // Only the first two takes of the three phrases are used, which with the two singles makes eight
  // equal entries.
  return OneOf({&rus.Charge, &rus.DavaiDavai, &rus.GoGoGo}, 2, {rus.ForMotherRussia.Take(1), rus.Forward.Take(1)});
}

const Clip* FollowReply(Side side) {
  const SoundClipsFIN& fin = *SoundClipsFIN::Instance;
  const SoundClipsRUS& rus = *SoundClipsRUS::Instance;
  if (side == Side::kFinnish)
    return OneOf({fin.YesSir, fin.Okay, fin.Affirmative, fin.Yes, fin.ForTheFatherland, fin.ComeOn});
  // These four singles make up a third of the answers; the rest are assents.
  return SovietAssentOr({rus.Go.Take(3), rus.IamTired.Take(2), rus.Hmm.Take(2), rus.Forward.Take(3)});
}

const Clip* StayReply(Side side) {
  const SoundClipsFIN& fin = *SoundClipsFIN::Instance;
  const SoundClipsRUS& rus = *SoundClipsRUS::Instance;
  if (side == Side::kFinnish) return OneOf({fin.YesSir, fin.Okay, fin.Affirmative, fin.Yes});
  return SovietAssentOr({rus.IamTired.Take(1), rus.IamTired.Take(2), rus.WhereAreWe.Take(2), rus.WhereAreWe.Take(3)});
}

// The Soviet list has ten entries from the five phrases and six singles. Cheer is entered twice on
// purpose of weight, 2 in 16, and the third takes of Charge and ForMotherRussia are added by hand
// because the phrases stop at two.
const Clip* ChargeReply(Side side) {
  const SoundClipsFIN& fin = *SoundClipsFIN::Instance;
  const SoundClipsRUS& rus = *SoundClipsRUS::Instance;
  const Takes& scream = SoundClips::Instance->DeepScream;
  if (side == Side::kFinnish)
    return OneOf({fin.Charge, fin.ForTheFatherland, fin.Forward, fin.Attack, fin.Go, fin.Cheering1, scream.Take(1),
                  scream.Take(2), fin.PerkeleSatanaOldMan});
  return OneOf({&rus.Charge, &rus.ForMotherRussia, &rus.GoGoGo, &rus.DavaiDavai, &scream}, 2,
               {rus.Charge.Take(3), rus.ForMotherRussia.Take(3), rus.Attack.Take(1), rus.Forward.Take(1),
                rus.Cheer.Take(3), rus.Cheer.Take(3)});
}

// Null in 40 percent of the calls, so the caller must allow for no answer. YesSir is entered twice
// and comes in 30 percent, the other two in 15 percent each.
const Clip* TroopFollowReply() {
  const SoundClips& all = *SoundClips::Instance;
  return random::Chance(0.6f) ? OneOf({all.YesSir, all.YesSir, all.NoProblem, all.Ok}) : nullptr;
}

// YesSir and Ok come in 30 percent of the calls each, and null in the remaining 40.
const Clip* TroopStayReply() {
  const SoundClips& all = *SoundClips::Instance;
  return random::Chance(0.6f) ? OneOf({all.YesSir, all.Ok}) : nullptr;
}

// There is no overall chance of silence as in the other two troop replies. The Finnish list has
// eight entries, three of them yells and one null, so silence comes once in eight; the other side
// always answers.
const Clip* TroopChargeReply(Side side) {
  const SoundClips& all = *SoundClips::Instance;
  if (side != Side::kFinnish) return OneOf({all.GoGoGo, all.YesSir, all.WatchOurFlanks});
  return OneOf({&all.RebelYell}, 3,
               {all.GoGoGo, all.YesSir, all.WatchOurFlanks, all.ChargeThemBoysChargeThem, nullptr});
}

}  // namespace motti::soldier_sounds
