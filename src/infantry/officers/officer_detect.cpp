/*
 * Sorts what enters the trigger: enemies go on the brain's target list, and a gun may give the
 * officer a post. CannonCrewPos is both result and guard, since a man who holds a post claims no
 * other. The gun's kind decides which rule applies, and the weapon itself keeps the record of who
 * serves it.
 */
#include "infantry/officers/officer_detect.h"

#include "artillery/crewed_weapon.h"
#include "artillery/launchers/mortar_ai.h"
#include "common/tags.h"
#include "infantry/officers/officer_ai.h"
#include "infantry/soldier_motor.h"
#include "infantry/targets.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

bool IsFieldMortar(const Object& object) {
  // The tag alone is not enough: without a MortarAI, or with its barge or schooner flag set, a
  // mortar offers no post.
  const Ref<MortarAI> brain = object.HasTag(tags::kMortar) ? object.Get<MortarAI>() : nullptr;
  return brain && !brain->MortarBargeType && !brain->MortarSchoonerType;
}

// Which post a gun offers an officer's men, told by its tags.
enum class GunKind { kNone, kArtillery, kRocket, kMachineGun };

GunKind KindOf(const Object& object) {
  if (object.HasTag(tags::kCannon) || IsFieldMortar(object)) return GunKind::kArtillery;
  if (object.HasTag(tags::kRocket)) return GunKind::kRocket;
  if (object.HasTag(tags::kGatlingGun)) return GunKind::kMachineGun;
  return GunKind::kNone;
}

}  // namespace

void OfficerDetect::Entered(Object& other) {
  OfficerAI& brain = *FromOfficerAI;
  const Side enemy = EnemyOf(SideOf(brain.Soviet));
  if (other.HasTag(tags::Soldier(enemy))) {
    // The same man can enter again at each pulse of the trigger, and must be listed only once.
    if (IsLiveMan(other)) brain.Targets->AddOnce(other);
  } else if (other.HasTag(tags::kPlayer) && PlayerSide() == enemy) {
    brain.Targets->AddOnce(other);
  } else if (!brain.CannonCrewPos) {
    ClaimPost(other);
  }
}

void OfficerDetect::ClaimPost(Object& other) {
  // Most of what he meets is no gun: its tags say so before its components are searched for a crewed weapon.
  const GunKind kind = KindOf(other);
  if (kind == GunKind::kNone) return;
  const SoldierMotor& body = *FromOfficerAI->FromSoldierMotor;
  const Ref<CrewedWeapon> weapon = other.Get<CrewedWeapon>();
  if (!weapon || body.Dead) return;
  // Cannon and mortars want gun crews and may change sides, rockets take any officer of their own
  // side, and machine guns have terms of their own.
  switch (kind) {
    case GunKind::kArtillery:
      if (body.Artillerist || body.ArtilleryOfficer) JoinOrCapture(*weapon);
      break;
    case GunKind::kRocket:
      if (weapon->Faction == FromOfficerAI->Faction) JoinCrew(*weapon);
      break;
    case GunKind::kMachineGun:
      ManMachineGun(*weapon);
      break;
    case GunKind::kNone:
      break;
  }
}

void OfficerDetect::JoinCrew(CrewedWeapon& weapon) {
  // The artillerist's post is filled first, then the gunner's. If both are taken he gets none, and
  // CannonCrewPos stays empty.
  const CrewPost post = weapon.CrewArtillerist ? CrewPost::kGunner : CrewPost::kArtillerist;
  if (!weapon.CrewAt(post)) FromOfficerAI->CannonCrewPos = weapon.TakePost(post, FromOfficerAI->Self());
}

void OfficerDetect::JoinOrCapture(CrewedWeapon& weapon) {
  // A foreign gun is left to its crew. One without a crew changes sides before he joins it, so
  // that man and gun agree.
  if (weapon.Faction != FromOfficerAI->Faction && weapon.IsCrewed()) return;
  weapon.Faction = FromOfficerAI->Faction;
  JoinCrew(weapon);
}

void OfficerDetect::ManMachineGun(CrewedWeapon& gun) {
  OfficerAI& brain = *FromOfficerAI;
  SoldierMotor& body = *brain.FromSoldierMotor;
  if (gun.CrewGunner || !gun.CrewPosGunner || (brain.Faction == Side::kFinnish && body.HighRankOfficer)) return;
  brain.CannonCrewPos = gun.TakePost(CrewPost::kGunner, brain.Self());
  gun.Faction = brain.Faction;
  // He is set on the spot at once, facing against the post's own heading: 270 gives 90.
  brain.Self().SetPose(brain.CannonCrewPos->Position(), FromHeading(brain.CannonCrewPos->Heading() - 180));
  if (brain.Faction == Side::kSoviet) body.OperatingMG = true;
}

}  // namespace motti
