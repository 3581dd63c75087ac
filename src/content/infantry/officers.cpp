/*
 * Builds the men on foot whom an OfficerAI drives, from plain officers and gun crews to flag
 * bearers and commanders. Each of their builders starts with AddOfficer, which makes the body,
 * brain, detector and blade, and then adds its own flags, senses and components. They reach the
 * body through the brain's FromSoldierMotor. The flares are small templates of their own, private
 * to this file, whose addresses a commander's OfficerCommandAI receives.
 */
#include "content/infantry/officers.h"

#include "content/effects/effects.h"
#include "content/infantry/anatomy.h"
#include "content/infantry/specialists.h"
#include "content/player/rounds.h"
#include "infantry/officers/flag_bearer_range_detect.h"
#include "infantry/officers/officer_ai.h"
#include "infantry/officers/officer_at.h"
#include "infantry/officers/officer_command_ai.h"
#include "infantry/officers/officer_command_detect.h"
#include "infantry/officers/officer_detect.h"
#include "infantry/officers/officer_vehicle_detect_at.h"
#include "infantry/officers/rammer_tool_dmg_col.h"
#include "infantry/officers/signal_flare_control.h"
#include "infantry/soldier_motor.h"
#include "player/weapons/saber_dmg_col_npc.h"

namespace motti {
namespace {

// They strike without turning to their man, so the blows go all round.
constexpr Sweeping kSaberCut{{3.2f, 0.3f, 3.2f}, {0, 1.3f, 0.4f}};
// Wider than the saber's cut, 4 m against 3.2, at the same height and offset.
constexpr Sweeping kRammerSwing{{4, 0.3f, 4}, {0, 1.3f, 0.4f}};

// Metres. An officer forgets an enemy beyond 60.
constexpr float kOfficersSight = 55;
// Far shorter than an officer's 55 m, so a gun crew takes notice only of enemies close to the gun.
constexpr float kCrewsSight = 12;
// Shared by the flag's range and the commander's voice, so changing it alters both.
constexpr float kPresence = 15;

// The effect is a template argument, so each colour becomes its own function taking only the
// object. It must therefore be a constant with static storage, not a local value.
template <const Effect& kLight>
void Flare(Object& flare) {
  AddEffect(flare, "Light", kLight, kUp * 0.3f);
  flare.Add<SignalFlareControl>();
}

const Template kArtillerySupportFlareFIN{"ArtillerySupportFlareFIN", Flare<effects::kGreenFlare>};
const Template kArtillerySupportFlareRUS{"ArtillerySupportFlareRUS", Flare<effects::kRedFlare>};
const Template kAirSupportFlare{"AirSupportFlare", Flare<effects::kWhiteFlare>};

// The order matters: the motor must exist before the brain can be wired to it, and WireFootBrain
// must run before the return, because callers go through FromSoldierMotor. The outfit must give
// the figure a pistol, whatever the man's role, since it is moved into place here.
OfficerAI& AddOfficer(Object& man, Side side, const Outfit& dress, float sight = kOfficersSight) {
  SoldierMotor& body = AddFootBody(man, side, dress);
  OfficerAI& brain = man.Add<OfficerAI>();
  body.Officer = true;
  body.FromOfficerAI = brain;
  WireFootBrain(brain, body, side);
  brain.SoldierDetect = AddSense(man, "Detector", sight);
  // The detector starts hidden, and what is hung beneath it is hidden along with it.
  brain.SoldierDetect->Hide();
  brain.SoldierDetect->Add<OfficerDetect>().FromOfficerAI = brain;
  // The rules point it a degree to the right. From here his shots cross his line of sight at 20 m.
  body.Pistol->SetLocalPosition(kRight * -0.47f);
  brain.MusketProjectilePrefab = &templates::kBullet;
  brain.SaberDmgCol = AddBlade(man, "SaberCut", side, kSaberCut);
  brain.SaberDmgCol->Add<SaberDmgColNPC>().FromOfficerAI = brain;
  return brain;
}

template <Side kArmy>
void Officer(Object& man) {
  AddOfficer(man, kArmy, outfits::Officer(kArmy));
}

template <Side kArmy>
void GunCrew(Object& man) {
  // He keeps the saber's blade from AddOfficer and gets the rammer's as a second one, each with
  // its own component reporting to the same brain.
  OfficerAI& brain = AddOfficer(man, kArmy, outfits::GunCrew(kArmy), kCrewsSight);
  brain.FromSoldierMotor->Artillerist = true;
  brain.RammerToolDmgCol = AddBlade(man, "RammerSwing", kArmy, kRammerSwing);
  brain.RammerToolDmgCol->Add<RammerToolDmgCol>().FromOfficerAI = brain;
}

template <Side kArmy>
void FlagBearer(Object& man) {
  OfficerAI& brain = AddOfficer(man, kArmy, outfits::FlagBearer(kArmy));
  brain.FromSoldierMotor->FlagBearer = true;
  // Unlike the detector, this sense is not hidden after it is made.
  AddSense(man, "FlagRange", kPresence).Add<FlagBearerRangeDetect>().FromOfficerAI = brain;
}

template <Side kArmy>
void Commander(Object& man) {
  OfficerAI& brain = AddOfficer(man, kArmy, outfits::Officer(kArmy));
  brain.FromSoldierMotor->HighRankOfficer = true;
  OfficerCommandAI& command = man.Add<OfficerCommandAI>();
  command.RefOfficerAI = brain;
  // Flares of both sides are handed over whatever the commander's own side is.
  command.ArtillerySupportFlareFIN = &kArtillerySupportFlareFIN;
  command.ArtillerySupportFlareRUS = &kArtillerySupportFlareRUS;
  // One white flare serves both sides for air support, while the artillery's differ in colour.
  command.AirSupportFlareFIN = command.AirSupportFlareRUS = &kAirSupportFlare;
  command.CommandDetection = AddSense(man, "Voice", kPresence);
  // Hidden at the start like the detector, but a child of the man himself, so showing the one does
  // not show the other.
  command.CommandDetection->Hide();
  OfficerCommandDetect& voice = command.CommandDetection->Add<OfficerCommandDetect>();
  voice.RefOfficerAI = brain;
  voice.RefOfficerCommandAI = command;
}

// An ordinary officer with his weapons put out of sight. Only the two models are hidden: the
// blade, the detector and the bullet template from AddOfficer stay as they were. The outfit must
// supply a saber as well as a pistol, since both are dereferenced.
template <Side kArmy>
void ArtilleryOfficer(Object& man) {
  SoldierMotor& body = *AddOfficer(man, kArmy, outfits::Officer(kArmy)).FromSoldierMotor;
  body.ArtilleryOfficer = true;
  body.Pistol->Hide();
  body.Saber->Hide();
}

template <Side kArmy>
void AntiTankOfficer(Object& man) {
  OfficerAI& brain = AddOfficer(man, kArmy, outfits::Officer(kArmy));
  // It looks whenever he does.
  OfficerVehicleDetectAT& lookout =
      AddSense(*brain.SoldierDetect, "VehicleDetector", 200).Add<OfficerVehicleDetectAT>();
  lookout.RefOfficerAI = brain;
  // OfficerAT sits on the man, while the lookout that refers to it sits two levels down, under his
  // detector. Its 200 m sphere reaches well past the 55 m at which he notices men.
  lookout.RefOfficerAT = man.Add<OfficerAT>();
}

}  // namespace

namespace templates {

using enum Side;

// Each line pairs a name with a builder fixed to one side, so the two armies differ only by what
// the builder draws from kArmy: outfit, tag, layer and faction.
const Template kOfficerFinnish{"OfficerFinnish", Officer<kFinnish>};
const Template kOfficerSoviet{"OfficerSoviet", Officer<kSoviet>};
const Template kArtilleristFinnish{"ArtilleristFinnish", GunCrew<kFinnish>};
const Template kArtilleristSoviet{"ArtilleristSoviet", GunCrew<kSoviet>};
const Template kFlagbearerSoviet{"FlagbearerSoviet", FlagBearer<kSoviet>};

const Template kFlagbearerFinnish{"FlagbearerFinnish", FlagBearer<kFinnish>};
const Template kCommanderFinnish{"CommanderFinnish", Commander<kFinnish>};
const Template kCommanderSoviet{"CommanderSoviet", Commander<kSoviet>};
const Template kArtilleryOfficerFinnish{"ArtilleryOfficerFinnish", ArtilleryOfficer<kFinnish>};
const Template kArtilleryOfficerSoviet{"ArtilleryOfficerSoviet", ArtilleryOfficer<kSoviet>};
const Template kATOfficerFinnish{"ATOfficerFinnish", AntiTankOfficer<kFinnish>};
const Template kATOfficerSoviet{"ATOfficerSoviet", AntiTankOfficer<kSoviet>};

}  // namespace templates

}  // namespace motti
