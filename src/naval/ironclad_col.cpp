/*
 * Sorts a hull's contacts by the tags of what it touched and acts on the first match: grounding,
 * mine, tow offer or ram. A ram contact becomes a torpedo or a ramming by the kind of boat, and
 * both deal their damage through Strike. They also share RamCoolingDown, which bars a further
 * attack until RamReady runs.
 */
#include "naval/ironclad_col.h"

#include <algorithm>

#include "common/tags.h"
#include "naval/ironclad_control.h"
#include "naval/ironclad_manager.h"
#include "naval/ironclad_motor.h"
#include "naval/ship_ui.h"
#include "naval/torpedo_mine_control.h"
#include "player/skill_manager.h"
#include "shell/quick_text_ui.h"
#include "shell/sound_clips.h"

namespace motti {
namespace {

constexpr float kRammingSpeed = 10;
constexpr float kRamDamagePerSpeed = 5;
constexpr float kLeastRamDamage = 5;
constexpr float kRamCooldown = 5;
constexpr float kTorpedoCooldown = 60;

}  // namespace

void IroncladCol::Hit(const Contact& contact) {
  Object& other = contact.OtherBody;
  IroncladControl& ship = *RefIroncladControl;
  if (other.HasTag(tags::kTerrain)) {
    ship.TerrainCollision();
  } else if (other.HasTag(tags::kMine)) {
    other.Get<TorpedoMineControl>()->MineExplosion(ship);
  } else if (other.HasTag(tags::kMortarBarge) && other.Get<IroncladControl>()->Faction == ship.Faction) {
    OfferTow(other);
  } else if ((IsWarship(other) || other.HasTag(tags::kMortarBarge)) && ship.ShipType == ShipKind::kRam) {
    RamCollision(*other.Get<IroncladControl>(), contact);
  }
}

// Nothing is towed yet: this notes which barge is meant and shows the button for four seconds, and
// only to a player at the helm.
void IroncladCol::OfferTow(Object& barge) {
  if (!RefIroncladControl->PlayerSailing || ShipUI::Instance->MortarBargeUI->IsShown()) return;
  ShipUI::Instance->TowBargeButton->Show();
  IroncladManager::Instance->ActiveBarge = barge;
  CallAfter<&IroncladCol::TowButtonDisable>(4);
}

void IroncladCol::TowButtonDisable() { ShipUI::Instance->TowBargeButton->Hide(); }

void IroncladCol::RamCollision(IroncladControl& other, const Contact& contact) {
  // Small gunboats count as rams by ShipType, so they are turned away here.
  if (RefIroncladControl->GunBoatSmall || RamCoolingDown) return;
  if (RefIroncladControl->TorpedoBoat) {
    Torpedo(other);
  } else {
    Ram(other, contact);
  }
}

// Contact spends the charge whatever the other's side, but only a ship of another side is damaged.
void IroncladCol::Torpedo(IroncladControl& other) {
  ShowImpact(4);
  RamCoolingDown = true;
  SetTorpedoReady(false);
  CallAfter<&IroncladCol::RamReady>(kTorpedoCooldown);
  if (other.Faction == RefIroncladControl->Faction) return;
  RefIroncladControl->FromIroncladMotor->PlayOnce(SoundClips::Instance->TorpedoExplosion);
  Strike(other, IroncladControl::kFullHull, "Enemy vessel Torpedoed!");
}

void IroncladCol::Ram(IroncladControl& other, const Contact& contact) {
  if (other.Faction == RefIroncladControl->Faction || Length(contact.OwnVelocity) <= kRammingSpeed) return;
  ShowImpact(2);
  // The difference of the two velocities counts: 12 against an oncoming 4 gives 16 and 80 damage,
  // while 12 behind a ship at 11.5 gives 2.5, too little to hurt or to start the cooldown. From 20
  // up the full 100 is dealt.
  const float closing_speed = Distance(contact.OwnVelocity, contact.OtherVelocity);
  const float damage = std::min(closing_speed * kRamDamagePerSpeed, IroncladControl::kFullHull);
  if (damage < kLeastRamDamage) return;
  RamCoolingDown = true;
  CallAfter<&IroncladCol::RamReady>(kRamCooldown);
  Strike(other, damage, "Enemy vessel rammed!");
}

// HP may go below zero here; UpdateHP must follow, since it sets it back to 0 and wrecks the ship.
// The experience is the damage dealt, not the HP that was left.
void IroncladCol::Strike(IroncladControl& other, float damage, const char* message) const {
  other.HP -= damage;
  other.UpdateHP();
  if (!RefIroncladControl->PlayerSailing) return;
  SkillManager::Instance->Xp += static_cast<float>(RoundToInt(damage));
  SkillManager::Instance->UpdateRank();
  QuickTextUI::Instance->SetText(message);
}

void IroncladCol::RamReady() {
  RamCoolingDown = false;
  if (RefIroncladControl->TorpedoBoat) SetTorpedoReady(true);
}

void IroncladCol::SetTorpedoReady(bool ready) {
  RefIroncladControl->TorpedoBoatChargeCoolingDown = !ready;
  TorpedoBoatCharge->SetShown(ready);
  TorpedoBoatRopes->SetShown(ready);
}

void IroncladCol::ShowImpact(float seconds) {
  RamParticles->Show();
  CallAfter<&IroncladCol::RamParticlesDisable>(seconds);
}

void IroncladCol::RamParticlesDisable() { RamParticles->Hide(); }

}  // namespace motti
