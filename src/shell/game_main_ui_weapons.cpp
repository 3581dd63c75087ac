// The HUD's buttons for using what is in hand.
#include "artillery/rounds/rocket_projectile.h"
#include "economy/build_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "player/player_tools.h"
#include "player/skill_draw.h"
#include "player/view.h"
#include "player/weapons/hand_grenade_tool_control.h"
#include "player/weapons/musket_tool_control.h"
#include "player/weapons/repeater_ui.h"
#include "player/weapons/revolver_tool_control.h"
#include "player/weapons/saber_tool_control.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/quick_text_ui.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"

namespace motti {
namespace {

// Set by AimRifleButtonClick for the open sights; the scope's 12 is set in SetScope.
constexpr float kSightsView = 35;
constexpr float kScopeView = 12;

// Read afresh at each call, so a delayed method sees the tool held when it runs, not the one held
// when it was scheduled.
Tool InHand() { return PlayerTools::Instance->ActiveTool; }

MusketToolControl& LongArm() { return *MusketToolControl::Instance; }

// The skill comes as a pointer to member, so each weapon names its own field, while Aim is listed
// beside it with the same amount.
void Practise(float SkillManager::*skill, std::string_view text) {
  DrawSkillGain({{skill, 1, text}, {&SkillManager::Aim, 1, "Aim skill+"}});
}

void PlaySwing(const Clip* clip, float volume) {
  SoundSources2D::Instance->PlaySound(clip, volume, random::Float(0.95f, 1.5f));
}

// Every setting is written both ways, so switching off a scope that isn't up does no more than
// restore the normal view. ResetTools counts on this. The near clip of 1.5 keeps what is closer to
// the camera, such as the rifle itself, out of the picture.
void SetScope(bool on) {
  const GameMainUI& hud = *GameMainUI::Instance;
  hud.ScopeTexMalcolm->SetShown(on);
  hud.ScopeTexCrosshairMalcolm->SetShown(on);
  SetFieldOfView(on ? kScopeView : kNormalView);
  PlayerMotor::Instance->HeadCamera->NearClip = on ? 1.5f : 0.02f;
  SeeFar(on);
}

Object& LaunchRocket(const Template* kind, float force) {
  const Object& tube = *PlayerTools::Instance->Panzerfaust;
  // The rocket starts one unit ahead of the tube and takes its rotation, so the local forward push
  // sends it where the tube points.
  Object& rocket = Spawn(kind, tube.Position() + tube.Forward(), tube.Rotation());
  rocket.Get<RocketProjectile>()->ShotByPlayer = true;
  rocket.Get<Body>()->AddLocalForce(kForward * force);
  return rocket;
}

}  // namespace

void GameMainUI::FireMusketButtonDownClick() {
  // The press raises the weapon and the release fires it. In AimMode the weapon is up already, so
  // the press has nothing to do.
  if (PlayerMotor::Instance->AimMode || !LongArm().ReadyToFire) return;
  RaiseLongArm(true);
  if (InHand() == Tool::kRifle || InHand() == Tool::kAutomatic) SetFieldOfView(kAimingView);
  // The release doesn't cancel this. After a tap of 0.1 the scope still comes up at 0.4 and goes
  // down at 1.3, which is 1.2 after the release.
  if (InHand() == Tool::kSniperRifle) CallAfter<&GameMainUI::ScopeActivate>(0.4f);
}

void GameMainUI::FireMusketButtonUpClick() {
  if (!LongArm().ReadyToFire) return;
  const bool stays_raised = PlayerMotor::Instance->AimMode;
  LongArm().FireMusket();
  // An automatic fired without AimMode skips this step; the other tools, and an automatic in
  // AimMode, go through it after each shot.
  if (stays_raised || InHand() != Tool::kAutomatic) LongArm().RifleReload();
  // In AimMode the weapon stays up and the view stays narrow for the next shot. Otherwise the view
  // widens 1.2 later, so the shot can be seen to land.
  if (!stays_raised) {
    RaiseLongArm(false);
    EndAim();
    CallAfter<&GameMainUI::DelayFieldOfViewToNormal>(1.2f);
    if (InHand() == Tool::kSniperRifle) CallAfter<&GameMainUI::ScopeDeactivate>(1.2f);
  }
  Practise(&SkillManager::Musket, "Rifle skill+");
}

void GameMainUI::AimRifleButtonClick() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  // On the sled he can't begin to aim, and the text appears just when he tries to; off the sled
  // each press flips the aim.
  if (!player.DrivingSled) {
    SetAimMode(!player.Aiming, kSightsView);
  } else if (!player.Aiming) {
    QuickTextUI::Instance->SetText("Can't Aim");
  }
}

void GameMainUI::ScopeActivate() { SetScope(true); }

void GameMainUI::ScopeDeactivate() { SetScope(false); }

void GameMainUI::DelayFieldOfViewToNormal() {
  // He may have raised the sights or the binoculars meanwhile.
  if (!PlayerMotor::Instance->Aiming) SetFieldOfView(kNormalView);
}

void GameMainUI::MusketReloadButtonClick() {
  if (PlayerMotor::Instance->ReloadingMusket) return;
  MusketReloadButton->Self().Hide();
  // An automatic is filled in one step after 5, without the ramrod and its animations.
  if (InHand() == Tool::kAutomatic) return CallAfter<&GameMainUI::RepeaterReload>(5);
  LongArm().MusketReload();
  // The steps overlap: the rifle's flag is set at 0, the ramrod appears at 0.5 as that flag is
  // cleared, and RamRodStop puts it away at 5.5.
  LongArm().MusketAnimator->SetBool("Reload", true);
  CallAfter<&GameMainUI::DelayRamRodUse>(0.5f);
  SoundSources2D::Instance->PlaySound(SoundClips::Instance->MusketReload);
}

void GameMainUI::RepeaterReload() {
  MusketFireButton->Self().Show();
  // Sets the full capacity, whatever was left, and does so before UpdateUI so that the display
  // reads the new number.
  LongArm().RepeaterAmmunition = RepeaterUI::Capacity();
  RepeaterUI::Instance->UpdateUI();
}

void GameMainUI::DelayRamRodUse() {
  LongArm().RamRod->Show();
  LongArm().RamRodAnimator->SetBool("Reload", true);
  EndRifleMove("Reload");
  CallAfter<&GameMainUI::RamRodStop>(5);
}

void GameMainUI::RamRodStop() {
  LongArm().RamRodAnimator->SetBool("Reload", false);
  LongArm().RamRod->Hide();
}

void GameMainUI::MusketMeleeAttackButtonClick() {
  LongArm().MusketAnimator->SetBool("Melee", true);
  // The flag stays set for 1 and is then cleared under the same name. EndRifleMove takes a bare
  // pointer that has to live through the delay, as a string literal does.
  CallAfter<&GameMainUI::EndRifleMove>(1, "Melee");
  LongArm().MusketMeleeAttack();
}

void GameMainUI::MusketBayonetAttackButtonClick() {
  LongArm().MusketAnimator->SetBool("Bayonet", true);
  CallAfter<&GameMainUI::EndRifleMove>(1, "Bayonet");
  LongArm().MusketBayonetAttack();
  // The swing is heard at 0.5, halfway through the move, which ends at 1.
  CallAfter<&GameMainUI::BayonetSoundDelay>(0.5f);
}

void GameMainUI::EndRifleMove(const char* move) { LongArm().MusketAnimator->SetBool(move, false); }

void GameMainUI::BayonetSoundDelay() { PlaySwing(SoundClips::Instance->SaberSwingAlt, random::Float(0.8f, 1)); }

void GameMainUI::RevolverButtonDown() { RaisePistol(); }

void GameMainUI::RevolverButtonUp() {
  // The shot goes off while the pistol is still raised; lowering it comes after.
  RevolverToolControl::Instance->FireRevolver();
  LowerPistol();
  RevolverFireButton->Self().Hide();
  CallAfter<&GameMainUI::DelayFieldOfViewToNormal>(0.5f);
  Practise(&SkillManager::Revolver, "Pistol skill+");
}

void GameMainUI::RevolverReloadButtonClick() { RevolverToolControl::Instance->StartReloadingAllShots(); }

void GameMainUI::SaberButtonDownClick() { SaberToolControl::Instance->SaberButtonDownClick(); }

void GameMainUI::SaberButtonUpClick() {
  SaberToolControl& saber = *SaberToolControl::Instance;
  const SoundClips& clips = *SoundClips::Instance;
  saber.SaberButtonUpClick();
  // The harder the stroke, the louder the swing, within limits: a StrikingForce of 0.2 plays at
  // 0.5, 0.7 at 0.7 and 3 at 1. SaberSwing is chosen six times in ten.
  PlaySwing(random::Chance(0.6f) ? clips.SaberSwing : clips.SaberSwingAlt, Clamp(saber.StrikingForce, 0.5f, 1));
}

void GameMainUI::SaberParryButtonDownClick() { SaberToolControl::Instance->Parry(); }

void GameMainUI::SaberParryButtonUpClick() { SaberToolControl::Instance->ResetParry(); }

void GameMainUI::CommandChargeButtonClick() { SaberToolControl::Instance->CommandCharge(); }

void GameMainUI::HandgrenadeReady() {
  using enum motti::ArmyBranch;
  const motti::ArmyBranch branch = GameManager::Instance->ArmyBranchType;
  const bool finnish = PlayerSide() == Side::kFinnish;
  // Side and branch together settle all six buttons. A Finnish engineer gets the stick grenade,
  // the Molotov and both satchel charges; a Soviet one gets the grenade and the RPG40 but no
  // Molotov, which on that side is the infantry's.
  const bool hunts_tanks = branch == kInfantry || branch == kEngineer || branch == kArtillery;
  GrenadeStickFINButton->SetShown(finnish);
  GrenadeThrowUnionButton->SetShown(!finnish);
  MolotovThrowButton->SetShown(finnish || branch == kInfantry);
  GrenadeATSatchelChargeBlocksFINButton->SetShown(finnish && hunts_tanks);
  GrenadeRPG40UnionButton->SetShown(!finnish && hunts_tanks);
  GrenadeATSatchelChargeFINButton->SetShown(finnish && branch == kEngineer);
}

void GameMainUI::HandGrenadeButtonDown() { HandGrenadeToolControl::Instance->GrenadeButtonDown(); }

void GameMainUI::HandGrenadeButtonUp() {
  HandGrenadeToolControl::Instance->GrenadeButtonUp();
  // The side picks the same button that HandgrenadeReady showed, and with it the wait before the
  // next throw.
  PlayerSide() == Side::kFinnish ? RestButton(GrenadeStickFINButton, 24) : RestButton(GrenadeThrowUnionButton, 10);
}

void GameMainUI::MolotovButtonUp() {
  HandGrenadeToolControl::Instance->GrenadeButtonUpMolotov();
  RestButton(MolotovThrowButton, BySide(PlayerSide(), 10, 30));
}

void GameMainUI::ATGrenadeButtonUp() {
  HandGrenadeToolControl::Instance->ATGrenadeButtonUp();
  PlayerSide() == Side::kFinnish ? RestButton(GrenadeATSatchelChargeBlocksFINButton, 30)
                                 : RestButton(GrenadeRPG40UnionButton, 24);
}

void GameMainUI::ATGrenadeSpecialButtonUp() {
  HandGrenadeToolControl::Instance->ATGrenadeSpecialButtonUp();
  // HandgrenadeReady shows this button to Finnish engineers alone, so the other side has nothing
  // to rest.
  if (PlayerSide() == Side::kFinnish) RestButton(GrenadeATSatchelChargeFINButton, 24);
}

// The wait is kept by hiding the button: it can't be pressed until ButtonReady gets it back after
// the given time.
void GameMainUI::RestButton(Ref<Object> button, float seconds) {
  button->Hide();
  CallAfter<&GameMainUI::ButtonReady>(seconds, button);
}

void GameMainUI::PanzerfaustFireButtonClick() {
  Panzerfaust = LaunchRocket(BuildManager::Instance->PanzerfaustRocket60, 5000);
  // One shot empties the tube, so the rocket on it and the panel vanish at once, while the tube
  // stays in view for another 0.8.
  PlayerTools::Instance->PanzerfaustRocket->Hide();
  PanzerfaustUI->Hide();
  CallAfter<&GameMainUI::PanzerfaustUnequipForced>(0.8f);
  RestButton(PanzerfaustButton, BySide(PlayerSide(), 10, 15));
}

void GameMainUI::PanzerfaustUnequipForced() {
  // He may have changed tools within the 0.8, and ResetTools would then hide the new one. The
  // rocket is shown again in either case, ready for the next time the tube is taken up.
  if (InHand() == Tool::kPanzerfaust) ResetTools();
  PlayerTools::Instance->PanzerfaustRocket->Show();
}

void GameMainUI::PanzerschreckFireButtonClick() {
  PlayerTools& tools = *PlayerTools::Instance;
  if (tools.PanzerschreckAmmo <= 0) return;
  Panzerfaust = LaunchRocket(BuildManager::Instance->PanzerschreckRocket, 12000);
  // With 2 rockets the first shot leaves 1 and ends here, launcher still in hand. The second
  // leaves 0 and goes on to take the launcher away and offer the Panzerfaust button again.
  if (--tools.PanzerschreckAmmo > 0) return;
  PanzerfaustButton->Show();
  for (const Ref<Object> part : {PanzerschreckRPzB54Button, tools.PanzerschreckRPzB54, PanzerschreckRPzB54UI}) {
    part->Hide();
  }
  QuickTextUI::Instance->SetColorText("Out of rockets");
}

}  // namespace motti
