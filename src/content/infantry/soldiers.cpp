/*
 * Builds foot soldiers, musicians, doctors and one named sniper as templates. A template names a
 * builder function, mostly instantiated with a side, an outfit and a trade, and the variants
 * differ by those arguments. The path starts in AddUnarmedMan, which makes the body and brain and
 * sets the trade; fighting men then pass through Arm, and those who can fell trees through GiveAxe
 * as well. The trade has to be set before Arm, which reads it to hand out rockets or the anti-tank
 * rifle.
 */
#include "content/infantry/soldiers.h"

#include "content/figures/hand_weapon.h"
#include "content/infantry/anatomy.h"
#include "content/infantry/specialists.h"
#include "content/player/grenades.h"
#include "content/player/rounds.h"
#include "infantry/musician_detect.h"
#include "infantry/soldier_ai.h"
#include "infantry/soldier_at.h"
#include "infantry/soldier_cut_trees.h"
#include "infantry/soldier_detect.h"
#include "infantry/soldier_motor.h"
#include "infantry/soldier_vaskel_control.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/sign.h"
#include "player/weapons/musket_bayonet_attack_col_npc.h"

namespace motti {
namespace {

constexpr Sweeping kThrust{{0.9f, 0.3f, 1.2f}, {0, 1.1f, 0.9f}};

using Trade = bool SoldierMotor::*;

SoldierAI& AddUnarmedMan(Object& man, Side side, const Outfit& dress, Trade trade) {
  SoldierMotor& body = AddFootBody(man, side, dress);
  if (trade) body.*trade = true;
  SoldierAI& brain = man.Add<SoldierAI>();
  // Body and brain need each other: the motor gets its brain here, and WireFootBrain is handed
  // both for the rest.
  body.FromSoldierAI = brain;
  WireFootBrain(brain, body, side);
  return brain;
}

// Works only on a man who has come through AddUnarmedMan, because it follows the brain to its
// motor and uses its side for the blade.
void Arm(SoldierAI& brain) {
  Object& man = brain.Self();
  SoldierMotor& body = *brain.FromSoldierMotor;
  brain.SoldierDetect = AddSense(man, "Detector", 70);
  brain.SoldierDetect->Hide();
  brain.SoldierDetect->Add<SoldierDetect>().FromSoldierAI = brain;
  // The trigger belongs to the sense object made above, so this must follow AddSense.
  brain.SoldierDetectCol = brain.SoldierDetect->Get<Trigger>();
  body.BayonetDmgCol = AddBlade(man, "BayonetThrust", brain.Faction, kThrust);
  body.BayonetDmgCol->Add<MusketBayonetAttackColNPC>().FromSoldierAI = brain;
  brain.BayonetRange = 7;
  brain.Grenades = 2;
  brain.HandGrenadeRains = &templates::kHandGrenadeRains;
  brain.HandGrenadeKetchum = &templates::kHandGrenadeKetchum;
  // The hand changes are bound by name to the animator, and the calls land on this man's own
  // brain.
  body.HumanAnimator->Bind<&SoldierAI::MusketToLeftHand>("MusketToLeftHand", brain);
  body.HumanAnimator->Bind<&SoldierAI::MusketToRightHand>("MusketToRightHand", brain);

  // The trade flags are read once, here. A man whose flag is set after Arm would go without these
  // weapons; a rifleman has neither flag and skips both branches.
  if (body.AT_PanzerfaustInfantry) brain.PanzerfaustRockets = 3;
  if (body.AT_Infantry) {
    brain.RefSoldierAT = man.Add<SoldierAT>();
    brain.RefSoldierAT->L39ProjectilePrefab = &templates::kAntiTankBullet;
  }
}

// Links work, brain and motor in both directions and then lifts the motor's ban on work. Ski
// troopers, Vaskel, musicians and doctors never pass through here.
void GiveAxe(SoldierAI& brain) {
  SoldierCutTrees& work = brain.Self().Add<SoldierCutTrees>();
  work.FromSoldierAI = brain;
  work.FromSoldierMotor = brain.FromSoldierMotor;
  brain.FromSoldierMotor->RefSoldierCutTrees = work;
  brain.FromSoldierMotor->CanNotWork = false;
}

// A variant says only how it differs from a rifleman.
template <Side kArmy, Outfit (*kDress)(Side), Trade kTrade = nullptr>
void Soldier(Object& man) {
  SoldierAI& brain = AddUnarmedMan(man, kArmy, kDress(kArmy), kTrade);
  Arm(brain);
  GiveAxe(brain);
}

// The weapon is a reference argument of the template, so it has to be an object with static
// storage. Every ski trooper is Finnish, and none gets an axe.
template <const HandWeapon& kWeapon, Trade kTrade = nullptr>
void SkiTrooper(Object& man) {
  Arm(AddUnarmedMan(man, Side::kFinnish, outfits::Skier(kWeapon), kTrade));
}

template <Side kArmy, Outfit (*kDress)(Side)>
void Musician(Object& man) {
  const Outfit dress = kDress(kArmy);
  SoldierAI& brain = AddUnarmedMan(man, kArmy, dress, &SoldierMotor::Musician);
  // Compares addresses, not contents: only the kBanjo object itself counts, and a copy of it would
  // not. A drummer therefore gets false.
  brain.FromSoldierMotor->BanjoType = dress.Weapon == &weapons::kBanjo;
  brain.MusicianDetect = AddSense(man, "Earshot", 20);
  brain.MusicianDetect->Add<MusicianDetect>().FromSoldierAI = brain;
}

// He looks for no enemies.
template <Side kArmy>
void Doctor(Object& man) {
  // This detector is a bare child with neither trigger nor SoldierDetect, so the brain's reference
  // is filled although nothing senses through it.
  AddUnarmedMan(man, kArmy, outfits::Doctor(kArmy), &SoldierMotor::Doctor).SoldierDetect = man.AddChild("Detector");
}

void BuildVaskel(Object& man) {
  SoldierAI& brain =
      AddUnarmedMan(man, Side::kFinnish, outfits::Sharpshooter(Side::kFinnish), &SoldierMotor::Sharpshooter);
  // He is armed like any sharpshooter first; the flag, the name on his sign and his own control
  // come on top.
  Arm(brain);
  brain.FromSoldierMotor->Vaskel = true;
  brain.DisplayText->Get<Sign>()->SetText("Vaskel");
  man.Add<SoldierVaskelControl>().RefSoldierMotor = brain;
}

}  // namespace

namespace templates {

using enum Side;

const Template kFinnishSoldier{"FinnishSoldier", Soldier<kFinnish, outfits::Rifleman>};
const Template kFinnishSoldierAlt{"FinnishSoldierAlt", Soldier<kFinnish, outfits::WinterRifleman>};
const Template kSniperFinnish{"SniperFinnish", Soldier<kFinnish, outfits::Sharpshooter, &SoldierMotor::Sharpshooter>};
const Template kSMGFinnish{"SMGFinnish", Soldier<kFinnish, outfits::SubmachineGunner, &SoldierMotor::SMG_Infantry>};
const Template kMG42Finnish{"MG42Finnish", Soldier<kFinnish, outfits::MachineGunner, &SoldierMotor::MG_Infantry>};
// Despite the name he is built for the Finnish side, as there are just two.
const Template kGermanPanzerfaustInfantry{"GermanPanzerfaustInfantry",
                                          Soldier<kFinnish, outfits::RocketMan, &SoldierMotor::AT_PanzerfaustInfantry>};
const Template kATFinnish{"ATFinnish", Soldier<kFinnish, outfits::AntiTankRifleman, &SoldierMotor::AT_Infantry>};
const Template kSkiSoldierFinnish{"SkiSoldierFinnish", SkiTrooper<weapons::kRifle>};
const Template kSkiSoldierSMGFinnish{"SkiSoldierSMGFinnish", SkiTrooper<weapons::kSuomi, &SoldierMotor::SMG_Infantry>};
const Template kSkiSniperFinnish{"SkiSniperFinnish", SkiTrooper<weapons::kSniperRifle, &SoldierMotor::Sharpshooter>};
const Template kMusicianBanjoSouth{"MusicianBanjoSouth", Musician<kFinnish, outfits::BanjoPlayer>};

const Template kSovietSoldier{"SovietSoldier", Soldier<kSoviet, outfits::Rifleman>};
const Template kSniperSoviet{"SniperSoviet", Soldier<kSoviet, outfits::Sharpshooter, &SoldierMotor::Sharpshooter>};
const Template kMGSoviet{"MGSoviet", Soldier<kSoviet, outfits::MachineGunner, &SoldierMotor::MG_Infantry>};
const Template kATSoviet{"ATSoviet", Soldier<kSoviet, outfits::AntiTankRifleman, &SoldierMotor::AT_Infantry>};
const Template kMusicianBanjoNorth{"MusicianBanjoNorth", Musician<kSoviet, outfits::BanjoPlayer>};

// A const at namespace scope is private to its source file unless it was declared extern before.
// These five are declared in specialists.h, so that header has to stay included here.
const Template kVaskel{"Vaskel", BuildVaskel};
const Template kDoctorFinnish{"DoctorFinnish", Doctor<kFinnish>};
const Template kDoctorSoviet{"DoctorSoviet", Doctor<kSoviet>};
const Template kDrummerFinnish{"DrummerFinnish", Musician<kFinnish, outfits::Drummer>};
const Template kDrummerSoviet{"DrummerSoviet", Musician<kSoviet, outfits::Drummer>};

}  // namespace templates

}  // namespace motti
