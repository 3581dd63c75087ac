// What the Soviet soldiers say. Every phrase has two takes or more, most of them three.
#pragma once

#include "content/sounds/phrase.h"

namespace motti::clips::russian {

// Reports.
extern const Phrase kEnemySpotted;
extern const Phrase kInfantrySpotted;
extern const Phrase kReloading;
extern const Phrase kFinns;
extern const Phrase kBombsEverywhere;
extern const Phrase kWatchOut;

// Orders.
extern const Phrase kOpenFire;
extern const Phrase kAttack;
extern const Phrase kCharge;
extern const Phrase kOnward;
extern const Phrase kGo;
extern const Phrase kGoGoGo;
extern const Phrase kDavaiDavai;
extern const Phrase kFollowMe;
extern const Phrase kThisWay;
extern const Phrase kComeOn;
extern const Phrase kStay;
extern const Phrase kStayHere;
extern const Phrase kWait;
extern const Phrase kAtEase;

// Replies, cheers and grumbles.
extern const Phrase kYes;
extern const Phrase kYesSir;
extern const Phrase kNo;
extern const Phrase kOkay;
extern const Phrase kAffirmative;
extern const Phrase kHmm;
extern const Phrase kCheer;
extern const Phrase kUrrah;
extern const Phrase kForTheMotherland;
extern const Phrase kTired;
extern const Phrase kWhereAreWe;
extern const Phrase kSausages;

// Talk, with many takes.
extern const Phrase kIdle;
extern const Phrase kMarching;
extern const Phrase kWaiting;

}  // namespace motti::clips::russian
