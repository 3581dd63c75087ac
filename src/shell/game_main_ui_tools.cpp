// The HUD's buttons for taking things in hand, for crouching, and for the horse and the mines.
#include "platform/physics/collider.h"
#include "player/horse_manager.h"
#include "player/player_motor.h"
#include "player/player_tools.h"
#include "player/view.h"
#include "player/weapons/musket_tool_control.h"
#include "player/weapons/saber_tool_control.h"
#include "player/weapons/suomi_kp31_ui.h"
#include "player/weapons/weapons_menu_ui.h"
#include "player/weapons/weld_tool_control.h"
#include "player/weapons/welding_tool_ui.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"

namespace motti {
namespace {

using Objects = std::initializer_list<Ref<Object>>;

// Narrower than the 35 of the rifle's sights and wider than the 12 of the scope; the smaller the
// number, the stronger the magnification.
constexpr float kBinocularView = 15;

PlayerTools& Tools() { return *PlayerTools::Instance; }

void SetShown(bool shown, Objects objects) {
  for (const Ref<Object>& object : objects) object->SetShown(shown);
}

// Takes up a tool, or puts it away if its panel shows already. Tells whether he holds it now.
bool Toggle(Tool tool, Ref<Object> panel, Objects parts) {
  // The panel decides, not ActiveTool, so whoever hides a panel makes the next press take the tool
  // up again. ResetTools has to run before anything is shown, as it hides panels and tools alike.
  // Putting a tool away skips ResetTools and hides just the panel and the parts given here.
  const bool takes_it = !panel->IsShown();
  if (takes_it) GameMainUI::Instance->ResetTools();
  Tools().ActiveTool = takes_it ? tool : Tool::kNone;
  panel->SetShown(takes_it);
  SetShown(takes_it, parts);
  return takes_it;
}

// Undoes all that BinocularsButtonClick did to the view: the aim, the far sight and the narrow
// field.
void WidenView() {
  EndAim();
  SeeFar(false);
  SetFieldOfView(kNormalView);
}

// Reads ActiveTool, so callers run it before Toggle or any other step that overwrites the tool.
void LowerBinoculars() {
  if (Tools().ActiveTool == Tool::kBinoculars) WidenView();
}

void LowerBinocularsOrRifle() {
  LowerBinoculars();
  if (Tools().ActiveTool == Tool::kRifle) EndAim();
}

// It stays in hand when its button is pressed again.
void TakeAutomatic(Tool tool, Ref<Object> weapon, Ref<Object> panel) {
  // Unlike Toggle, this doesn't look at the panel, so a second press goes through the same steps
  // and ends in the same state. ResetTools hides MusketUI, which is why it comes before the panels
  // are shown. RifleChange follows the new ActiveTool.
  GameMainUI& hud = *GameMainUI::Instance;
  LowerBinoculars();
  hud.ResetTools();
  Tools().ActiveTool = tool;
  MusketToolControl::Instance->RifleChange();
  SetShown(true, {Tools().Rifles, weapon, panel, hud.MusketUI});
  // These belong to the plain rifle, but MusketUI is shared with it. GunButtonClick shows the
  // bayonet, the text and the aim button again.
  SetShown(false, {hud.BayonetButton, hud.MusketTextUI, hud.RepeaterTextUI, hud.RifleAimButton});
}

void ToggleLauncher(Tool tool, Ref<Object> launcher, Ref<Object> panel) {
  LowerBinoculars();
  const GameMainUI& hud = *GameMainUI::Instance;
  // The rifle's own controls are hidden just when the launcher is taken up; putting it away leaves
  // them as they are.
  if (Toggle(tool, panel, {Tools().Rifles, launcher})) SetShown(false, {hud.BayonetButton, hud.MusketTextUI});
}

// From the saddle the saber has to reach farther.
void SetInSaddle(bool mounted) {
  // Mounting and dismounting both end here, so the panel, the button and the saber's collider
  // change together. The panel and the mount button are never shown at once by this.
  GameMainUI::Instance->HorseMountedUI->SetShown(mounted);
  GameMainUI::Instance->MountHorseButton->SetShown(!mounted);
  SaberToolControl::Instance->SaberDmgCol->Get<Collider>()->SetShape(mounted ? Shape::Capsule(0.2f, 1.5f)
                                                                             : Shape::Capsule(0.1f, 0.9f));
}

}  // namespace

void GameMainUI::ToolsButtonClick() {
  // The menu and the two buttons replace each other, so the state is read once, before the menu
  // changes.
  const bool opens = !ToolMenuUI->IsShown();
  ToolMenuUI->SetShown(opens);
  ResourceButton->SetShown(!opens);
  StatsButton->SetShown(!opens);
}

// Hides the tools and panels and ends aiming, but leaves ActiveTool alone. ChangeWeaponButtonClick
// relies on that to know what was in hand. Rifles is not hidden either, so callers show or hide it
// themselves.
void GameMainUI::ResetTools() {
  const PlayerTools& tools = Tools();
  const SuomiKP31UI& automatics = *SuomiKP31UI::Instance;
  SetShown(false, {tools.Musket, tools.WhitworthRifle, tools.HenryRepeater, tools.SpencerRepeater, tools.Saber,
                   tools.RevolverLeMat, tools.Hammer, tools.FlareGun, tools.SuomiKP31, tools.MP40, tools.DP27,
                   tools.MG42, tools.PPSh41, tools.Panzerfaust, tools.PanzerschreckRPzB54, tools.LandMineTool});
  SetShown(false, {OfficerUI, MusketUI, SniperTextUI, BinocularsUI, LandMineUI, HammerUI, FlareGunUI, PanzerfaustUI,
                   PanzerschreckRPzB54UI, automatics.SuomiKP31MainUI, automatics.DP27MainUI, automatics.MG42MainUI,
                   automatics.PPSH41MainUI});
  WeldingToolUI::Instance->UnEquipTool();
  SetAimMode(false);
  // A press of the sniper rifle's trigger raises the scope 0.4 later. Without the cancel, a tool
  // change within that time would bring up the scope over the next tool. ScopeDeactivate also sets
  // the normal view, so a caller that wants a narrow one must set it after ResetTools.
  Cancel<&GameMainUI::ScopeActivate>();
  ScopeDeactivate();
}

void GameMainUI::GunButtonClick() {
  if (PlayerMotor::Instance->ReloadingMusket) return;
  LowerBinoculars();
  // Toggle has hidden the rifle by the time it returns false; ResetTools then clears the aim, the
  // scope and the remaining panels.
  if (!Toggle(Tool::kRifle, MusketUI, {Tools().Rifles, Tools().Musket})) return ResetTools();
  MusketToolControl::Instance->RifleChange();
  // TakeAutomatic and SniperButtonClick hide some of these, so they have to be shown anew. The
  // Finnish side gets the Molotov button, the other side the grenade button.
  SetShown(true, {BayonetButton, MusketTextUI, RifleAimButton,
                  BySide(PlayerSide(), MolotovThrowButton, GrenadeThrowUnionButton)});
  WeaponsMenuUI::Instance->WeaponsMenuOpen();
}

void GameMainUI::RepeaterButtonClick() {
  const SuomiKP31UI& panels = *SuomiKP31UI::Instance;
  // Both sides hold the same tool here, kAutomatic, and differ in the weapon object and its panel.
  // The second automatic has a tool for each side instead.
  PlayerSide() == Side::kFinnish ? TakeAutomatic(Tool::kAutomatic, Tools().MP40, panels.SuomiKP31MainUI)
                                 : TakeAutomatic(Tool::kAutomatic, Tools().DP27, panels.DP27MainUI);
}

void GameMainUI::Repeater2ButtonClick() {
  const SuomiKP31UI& panels = *SuomiKP31UI::Instance;
  PlayerSide() == Side::kFinnish ? TakeAutomatic(Tool::kMg42, Tools().MG42, panels.MG42MainUI)
                                 : TakeAutomatic(Tool::kPpsh41, Tools().PPSh41, panels.PPSH41MainUI);
}

void GameMainUI::SniperButtonClick() {
  LowerBinoculars();
  // MusketUI is among the parts, so it is shown with this rifle and hidden with it.
  if (!Toggle(Tool::kSniperRifle, SniperTextUI, {Tools().Rifles, Tools().WhitworthRifle, MusketUI})) return;
  MusketToolControl::Instance->RifleChange();
  SetShown(false, {BayonetButton, MusketTextUI});
}

void GameMainUI::HammerButtonClick() { Toggle(Tool::kHammer, HammerUI, {Tools().Hammer}); }

void GameMainUI::SaberButtonClick() {
  LowerBinocularsOrRifle();
  const SoundClips& clips = *SoundClips::Instance;
  // The result picks both the clip and its volume: drawing plays at 0.7, sheathing at 0.9.
  const bool drawn = Toggle(Tool::kSaber, OfficerUI, {Tools().Saber, Tools().RevolverLeMat});
  SoundSources2D::Instance->PlaySound(drawn ? clips.SaberDraw : clips.SaberSheath, drawn ? 0.7f : 0.9f);
}

void GameMainUI::FlareGunButtonClick() {
  LowerBinocularsOrRifle();
  Toggle(Tool::kFlarePistol, FlareGunUI, {Tools().FlareGun});
}

void GameMainUI::BinocularsButtonClick() {
  PlayerMotor& player = *PlayerMotor::Instance;
  if (player.DrivingTank || player.DrivingSled || player.Flying) return;
  if (!Toggle(Tool::kBinoculars, BinocularsUI, {})) return WidenView();
  // While Aiming is set, a DelayFieldOfViewToNormal left over from a rifle shot does nothing. The
  // narrow view and the far sight come after Toggle, because its ResetTools sets both back.
  player.Aiming = true;
  SetFieldOfView(kBinocularView);
  SeeFar(true);
  Tools().Rifles->Hide();
}

void GameMainUI::PanzerfaustButtonClick() { ToggleLauncher(Tool::kPanzerfaust, Tools().Panzerfaust, PanzerfaustUI); }

void GameMainUI::PanzerschreckRPzB54ButtonClick() {
  ToggleLauncher(Tool::kPanzerschreck, Tools().PanzerschreckRPzB54, PanzerschreckRPzB54UI);
}

void GameMainUI::LampButtonClick() {
  // The old tool tells whether the view must be restored, so ActiveTool is overwritten last.
  if (Tools().ActiveTool == Tool::kRifle || Tools().ActiveTool == Tool::kBinoculars) {
    SetFieldOfView(kNormalView);
    EndAim();
  }
  Tools().ActiveTool = Tool::kLamp;
}

// It takes the hammer's place. Without the hammer in hand he gets the hammer instead.
void GameMainUI::WeldingToolButtonClick() {
  SetShown(true, {WeldingToolUI::Instance->WeldTorchUI, WeldToolControl::Instance->WeldTool});
  // With HammerUI shown, Toggle puts the hammer away without ResetTools, and the torch stays. With
  // it hidden, ResetTools calls UnEquipTool right after the torch was shown.
  HammerButtonClick();
}

void GameMainUI::ChangeWeaponButtonClick() {
  // Hiding the panels first makes the button called below take its weapon up. After the sniper
  // rifle, for example, MusketUI would still be shown, and GunButtonClick would put the rifle away
  // instead of taking it.
  ResetTools();
  PlayerTools& tools = Tools();
  // The round goes from rifle to automatic, second automatic, sniper rifle and back to the rifle.
  // A locked automatic or sniper rifle is passed over.
  switch (tools.ActiveTool) {
    case Tool::kRifle:
      return tools.IsUnlocked(Tool::kAutomatic) ? RepeaterButtonClick() : Repeater2ButtonClick();
    case Tool::kAutomatic:
      return Repeater2ButtonClick();
    case Tool::kMg42:
    case Tool::kPpsh41:
      return tools.IsUnlocked(Tool::kSniperRifle) ? SniperButtonClick() : GunButtonClick();
    default:
      if (tools.ActiveTool <= Tool::kSaber || tools.ActiveTool == Tool::kSniperRifle) GunButtonClick();
  }
}

void GameMainUI::CrouchButtonClick() {
  PlayerMotor& player = *PlayerMotor::Instance;
  player.Crouching = !player.Crouching;
  // Speed factor and height are both derived from the flag just flipped, so they can't drift apart
  // from it.
  player.CrouchSpeedWalkFactor = player.Crouching ? 0.75f : 1;
  player.SetHeight(player.Crouching ? 1.2f : PlayerMotor::kStandingHeight);
}

void GameMainUI::MountHorse() {
  HorseManager::Instance->MountHorse();
  SetInSaddle(true);
}

void GameMainUI::DisountHorse() {
  HorseManager::Instance->DismountHorse();
  SetInSaddle(false);
}

void GameMainUI::TakeLandMineFromSupplyCrate() { Tools().TakeLandMine(); }

void GameMainUI::PlaceLandMine() { Tools().PlaceLandMine(); }

}  // namespace motti
