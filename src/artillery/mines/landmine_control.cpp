/*
 * Takes a mine from its trigger to its blast. LandmineDetect decides who sets it off and calls
 * Explode, which shows the effects and the object for the blast. LandmineDmgCol then pushes and
 * wounds the people who enter it. The shared flag Exploded keeps the mine from going off twice.
 */
#include "artillery/mines/landmine_control.h"

#include "artillery/blast.h"
#include "common/tags.h"
#include "platform/audio/speaker.h"
#include "platform/render/model_view.h"
#include "shell/quick_text_ui.h"
#include "shell/sound_clips.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {
namespace {

constexpr float kDamage = 250;
constexpr float kBlastRadius = 6;
constexpr float kPush = 6000;
constexpr float kShareLeftOfTank = 0.25f;

}  // namespace

void LandmineControl::Started() {
  if (!PlantedByPlayer) WarningDisplayText->Hide();
}

void LandmineControl::Explode() {
  if (Exploded) return;
  // Set at once, because the mine stays in the world for 4 more seconds and its trigger may be
  // entered again.
  Exploded = true;
  LandmineMeshRend->Disable();
  LandmineDmgCol->Show();
  LandmineSmokeParticleSystem->Show();
  LandmineFireParticleSystem->Show();
  LandmineAudioSource->PlayOnce(OwnOr(*LandmineAudioSource, SoundClips::Instance->CannonShellExplosion));
  Self().DestroyAfter(4);
}

void LandmineDetect::Entered(Object& other) {
  LandmineControl& mine = *FromLandmineControl;
  if (mine.Exploded) return;
  if (mine.AntiTankMine) {
    // Men pass over an anti-tank mine without setting it off.
    if (!other.HasTag(tags::kTankMove)) return;
    mine.Explode();
    // The tank pays here because the blast passes over everything but soldiers and the player. The
    // loss is a share of what it has left: 200 HP fall to 50, and a second mine leaves 12.5.
    other.GetInParents<TankControl>()->HP *= kShareLeftOfTank;
  } else if (other.HasTag(tags::kPlayer)) {
    mine.Explode();
    QuickTextUI::Instance->SetColorText("Mine!!");
  } else if (tags::SideOfSoldier(other.GetTag()) != Side::kNone) {
    mine.Explode();
  }
}

void LandmineDmgCol::Entered(Object& other) {
  const Side victim = tags::SideOfSoldier(other.GetTag());
  // The player has no soldier's side either, so he needs a test of his own. Past this line, kNone
  // means the player.
  if (victim == Side::kNone && !other.HasTag(tags::kPlayer)) return;
  PushFromBlast(other, Position(), kPush);
  const float damage = BlastDamage(kDamage, Distance(Position(), other.Position()), kNearestToMan, kBlastRadius);
  if (victim == Side::kNone) {
    WoundPlayer(damage);
  } else {
    const Casualty casualty = WoundSoldier(other, damage);
    if (FromLandMineControl->PlantedByPlayer) ShowFragmentCasualty(victim, casualty);
    VoiceCasualty(other, casualty);
  }
  // The blast outlives its victim by a second, so others who enter in that time are hurt too.
  Self().DestroyAfter(1);
}

}  // namespace motti
