// What the soldiers of the two armies say.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"
#include "shell/takes.h"

namespace motti {

// The lines that both armies have.
struct SoldierVoices {
  // These lists start empty and are reached for either army through VoicesOf.
  List<const Clip*> IdleVoices;
  List<const Clip*> IdleRareVoices;
  List<const Clip*> OnFollowVoices;
  List<const Clip*> FollowStandingVoices;
  List<const Clip*> Opmode3Voices;  // while advancing
};

// One clip for each phrase, null until it is assigned. The shared lists come from SoldierVoices,
// so code that needs just those can take the base and need not know the army.
class SoundClipsFIN final : public Singleton<SoundClipsFIN>, public SoldierVoices {
 public:
  // Reports.
  const Clip* EnemySpotted = nullptr;
  const Clip* infantrySpotted = nullptr;
  const Clip* Reloading = nullptr;
  const Clip* Russians = nullptr;
  const Clip* BombsEverywhere = nullptr;

  // Orders.
  const Clip* OpenFire = nullptr;
  const Clip* Attack = nullptr;
  const Clip* Charge = nullptr;
  const Clip* Forward = nullptr;
  const Clip* Go = nullptr;
  const Clip* FollowMe = nullptr;
  const Clip* ThisWay = nullptr;
  const Clip* ComeOn = nullptr;
  // SoundClipsRUS has no phrase of this name, so code that serves both armies cannot ask for it.
  const Clip* GetInLine = nullptr;
  const Clip* Stay = nullptr;
  const Clip* StayHere = nullptr;
  const Clip* Wait = nullptr;
  const Clip* AtEaseSoldiers = nullptr;

  // Replies, cheers and oaths.
  const Clip* Yes = nullptr;
  const Clip* YesSir = nullptr;
  const Clip* No = nullptr;
  const Clip* Okay = nullptr;
  const Clip* Affirmative = nullptr;
  const Clip* ThankYou = nullptr;
  const Clip* Cheering1 = nullptr;
  const Clip* ForTheFatherland = nullptr;
  const Clip* Perkele = nullptr;
  const Clip* Satana = nullptr;
  const Clip* PerkeleSatanaOldMan = nullptr;
  const Clip* NjetVorlin = nullptr;
};

// Each phrase has three takes.
class SoundClipsRUS final : public Singleton<SoundClipsRUS>, public SoldierVoices {
 public:
  // Reports.
  Takes EnemySpotted;
  // Shares its name with a field of SoundClipsFIN but not its type: there it is a single clip
  // pointer, here a Takes. Code written for one class does not carry over to the other unchanged.
  Takes infantrySpotted;
  Takes Reloading;
  Takes Finnish;
  Takes BombsEverywhere;

  // Orders.
  Takes OpenFire;
  Takes Attack;
  Takes Charge;
  Takes Forward;
  Takes Go;
  // This phrase and the next have no counterpart in SoundClipsFIN.
  Takes GoGoGo;
  Takes DavaiDavai;
  Takes FollowMe;
  Takes ThisWay;
  Takes ComeOn;
  Takes Stay;
  Takes StayHere;
  Takes Wait;
  Takes AtEaseSoldiers;

  // Replies, cheers and grumbles.
  Takes Yes;
  Takes YesSir;
  Takes No;
  Takes Okay;
  Takes Affirmative;
  Takes Hmm;
  Takes Cheer;
  Takes Urrah;
  Takes ForMotherRussia;
  Takes IamTired;
  Takes WhereAreWe;
  Takes ISmellSausages;
};

// Gives the part that both armies share, by reference to the live singleton, so changes through it
// are lasting. Any side other than kFinnish, kNone included, gets the Russian voices. The instance
// of the chosen class must exist, since it is dereferenced here.
inline SoldierVoices& VoicesOf(Side side) {
  if (side == Side::kFinnish) return *SoundClipsFIN::Instance;
  return *SoundClipsRUS::Instance;
}

}  // namespace motti
