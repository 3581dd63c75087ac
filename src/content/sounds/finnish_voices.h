// What the Finns say. Every phrase has two takes or more.
#pragma once

#include "content/sounds/phrase.h"

namespace motti::clips::finnish {

// Reports.
extern const Phrase kEnemySpotted;
extern const Phrase kInfantrySpotted;
extern const Phrase kReloading;
extern const Phrase kRussians;
extern const Phrase kBombsEverywhere;
// One of its takes addresses a single man, the others a group.
extern const Phrase kWatchOut;

// Orders.
extern const Phrase kOpenFire;
extern const Phrase kAttack;
extern const Phrase kCharge;
extern const Phrase kOnward;
extern const Phrase kGo;
extern const Phrase kFollowMe;
extern const Phrase kThisWay;
extern const Phrase kComeOn;
extern const Phrase kGetInLine;
extern const Phrase kStay;
// Spoken, to men close by, while kStay is shouted.
extern const Phrase kStayHere;
extern const Phrase kWait;
// Spoken, like kStayHere and kWait, though the other orders are shouted.
extern const Phrase kAtEase;

// Replies, cheers and oaths.
extern const Phrase kYes;
extern const Phrase kYesSir;
// Shouted, while the replies that agree are spoken.
extern const Phrase kNo;
extern const Phrase kOkay;
extern const Phrase kAffirmative;
extern const Phrase kThankYou;
extern const Phrase kCheer;
extern const Phrase kForTheFatherland;
extern const Phrase kPerkele;
extern const Phrase kSatana;
extern const Phrase kLongOath;
extern const Phrase kTaunt;

// Talk, with many takes.
extern const Phrase kIdle;
// Has just two takes, the fewest of any phrase here, so it repeats soonest.
extern const Phrase kIdleRare;
extern const Phrase kMarching;
extern const Phrase kWaiting;
// Shouted, unlike the rest of the talk, which is muttered or spoken.
extern const Phrase kAdvancing;

}  // namespace motti::clips::finnish
