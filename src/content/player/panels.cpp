// The tools menu, the stances, and the offers of what stands near the player.
#include "content/player/parts.h"
#include "content/scenes/battle.h"
#include "content/screens/shown_while.h"
#include "platform/input/input.h"
#include "player/player_motor.h"
#include "player/player_tools.h"
#include "player/ski_ui.h"
#include "player/weapons/l39_lahti_ui.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

using namespace theme;

// The offers to mount, take a rifle and take a mine all dock here under the key "e", and so does
// the tile for dismounting, under "x".
constexpr Place kNearTile = Docked(kNearDock);
constexpr Place kMenuTile = Docked(kWeaponDock);

const PlayerMotor& Player() { return *PlayerMotor::Instance; }

// Sitting and lying still count as on foot here, so callers that need him upright must also ask
// IsResting. Skis do not count against him either.
bool IsOnFoot() {
  const PlayerMotor& player = Player();
  return HasFreeHands() && !player.Mounted && !player.InBalloon && !player.OnTrain;
}

bool IsResting() { return Player().Seated || Player().LyingDown; }

// Works a tile of the tools menu by its key while the menu is shut.
class Hotkey final : public Component {
 public:
  explicit Hotkey(Button& tile) : tile_(tile) {}

 private:
  // A disabled tile ignores its key. An active one is skipped because it has the same key itself,
  // and one press would otherwise run its clicks twice. The shortcut list must not be empty, since
  // front() reads its first entry without a check.
  void Frame() override {
    if (!tile_->IsEnabled() || !Use<Input>().WasPressed(tile_->Shortcuts.front())) return;
    if (!tile_->Self().IsActive()) tile_->OnClick.Run(tile_->Self());
  }

  Ref<Button> tile_;
};

// ToolsButtonClick is also the click of the Tools tile, which both opens and shuts the menu. The
// test keeps a hotkey, pressed while the menu is shut, from opening it.
void ShutToolMenu() {
  if (GameMainUI::Instance->ToolMenuUI->IsShown()) GameMainUI::Instance->ToolsButtonClick();
}

// Attaches the choice first and the shutting of the menu second. A click that the caller chains on
// is attached after both.
template <class Choice>
Piece AddChoice(const Piece& menu, std::string_view name, Words caption, const Picture& icon, Choice choice) {
  return menu.Tile(name, caption, icon, kMenuTile).Click(choice).Click(ShutToolMenu);
}

// The dock fills from the thumb, so the weapons come first.
void AddToolMenu(GameMainUI& ui, const Piece& controls, const Piece& held) {
  // The condition reads ToolMenuUI, which is filled in just below, so it counts on being asked
  // later than this call.
  ui.ToolButton =
      ToggleTile(controls, "Tools", {"Tools", "Снаряжение", "Equipo", "Ausrüstung", "Varusteet"}, kClose, icons::kPack,
                 Docked(kMenuDock, 10), [] { return GameMainUI::Instance->ToolMenuUI->IsShown(); })
          .Click(&GameMainUI::ToolsButtonClick)
          .Key("tab");
  const Piece menu = controls.Group("ToolMenuUI").Hidden();
  ui.ToolMenuUI = menu;
  // The build menus bring it back when they close, where it would cover the hammer's tiles.
  ShowWhile(menu.Self(), [] {
    // The menu's own state is part of the condition, so this can hide an open menu but not open a
    // shut one.
    return GameMainUI::Instance->ToolMenuUI->IsShown() && !GameMainUI::Instance->ResourceButton->IsShown();
  });
  // The Hotkey goes on `held` and not on the tile, because `held` is shown while the menu is
  // hidden, which is just when the hotkeys are needed. The tile is returned so that the caller can
  // go on chaining.
  const auto with_key = [&](const Piece& tile, std::string_view key) {
    held->Add<Hotkey>(tile.Key(key).As<Button>());
    return tile;
  };

  // The side decides what the two automatic tiles are called and how they look, but the handlers
  // stay with the position. RepeaterButtonClick therefore belongs to the MP 40 for a Finn and to
  // the DP-27 otherwise, and Repeater2ButtonClick to the MG 42 or the PPSh-41. A change to one
  // tile's caption needs its icon changed to match.
  const bool finnish = PlayerSide() == Side::kFinnish;
  ui.MusketRifleMenuButton = AddChoice(menu, "MenuRifle", {"Rifle", "Винтовка", "Fusil", "Gewehr", "Kivääri"},
                                       icons::kRifle, &GameMainUI::GunButtonClick)
                                 .Disabled();
  ui.RepeaterButton =
      AddChoice(menu, "Automatic", finnish ? Words{"MP 40"} : Words{"DP-27", "ДП-27", "DP-27", "DP-27", "DP-27"},
                finnish ? icons::kSubmachineGun : icons::kMachineGun, &GameMainUI::RepeaterButtonClick);
  AddChoice(menu, "SecondAutomatic",
            finnish ? Words{"MG 42"} : Words{"PPSh-41", "ППШ-41", "PPSh-41", "PPSch-41", "PPŠ-41"},
            finnish ? icons::kMachineGun : icons::kSubmachineGun, &GameMainUI::Repeater2ButtonClick);
  ui.SniperButton = AddChoice(menu, "Sniper", {"Sniper", "Снайпер", "Francotirador", "Scharfschütze", "Tarkka-ampuja"},
                              icons::kSniperRifle, &GameMainUI::SniperButtonClick);

  // It starts disabled, and Hotkey tests the same flag, so "p" does nothing either until the
  // button is enabled.
  ui.OfficerWeaponsButton =
      with_key(AddChoice(menu, "Revolver", {"Revolver", "Револьвер", "Revólver", "Revolver", "Revolveri"},
                         icons::kPistol, &GameMainUI::SaberButtonClick),
               "p")
          .Disabled();
  // The Panzerfaust's tile comes back after its rest even if he has found the larger launcher meanwhile.
  const Piece fist =
      GroupWhile(menu, "Fist", [] { return !GameMainUI::Instance->PanzerschreckRPzB54Button->IsShown(); });
  ui.PanzerfaustButton =
      AddChoice(fist, "Panzerfaust", {"Panzerfaust", "Фауст", "Panzerfaust", "Panzerfaust", "Panzerfaust"},
                icons::kRocket, &GameMainUI::PanzerfaustButtonClick);
  // Hidden at first, which is what lets the Fist group above show. Once this tile appears the
  // whole group goes, whatever state the Panzerfaust's own button is in.
  ui.PanzerschreckRPzB54Button =
      AddChoice(menu, "Panzerschreck", {"RPzB 54"}, icons::kRocket, &GameMainUI::PanzerschreckRPzB54ButtonClick)
          .Hidden();
  AddChoice(menu, "Flare", {"Flare", "Ракетница", "Bengala", "Leuchtpistole", "Valopistooli"}, icons::kFlare,
            &GameMainUI::FlareGunButtonClick);
  with_key(AddChoice(menu, "Binoculars", {"Binoculars", "Бинокль", "Prismáticos", "Fernglas", "Kiikari"},
                     icons::kBinoculars, &GameMainUI::BinocularsButtonClick),
           "b");

  with_key(AddChoice(menu, "Hammer", {"Hammer", "Молоток", "Martillo", "Hammer", "Vasara"}, icons::kBuild,
                     &GameMainUI::HammerButtonClick),
           "h");
  // The lamp takes two calls. The clicks are attached as ResetTools, ShutToolMenu,
  // LampButtonClick, so that the lamp comes after the reset and is not undone by it.
  with_key(
      AddChoice(menu, "Lamp", {"Lamp", "Фонарь", "Farol", "Laterne", "Lyhty"}, icons::kLamp, &GameMainUI::ResetTools)
          .Click(&GameMainUI::LampButtonClick),
      "l");
  // The first two conditions amount to IsOnHisFeet. The other two are this group's own: he must
  // stand up from a crouch and leave his skis before he is offered a rest.
  const Piece rest =
      GroupWhile(menu, "Rest", [] { return IsOnFoot() && !IsResting() && !Player().Crouching && !Player().OnSkiis; });
  AddChoice(rest, "Sit", {"Sit", "Сесть", "Sentarse", "Sitzen", "Istu"}, icons::kSit, &PlayerMotor::SitDown);
  AddChoice(rest, "Lie", {"Lie down", "Лечь", "Tumbarse", "Hinlegen", "Makaa"}, icons::kLie, &PlayerMotor::LieDown);
}

// One key leads from long arm to long arm, and from anything else back to the rifle.
void AddWeaponChange(const Piece& held) {
  // MusketUI being shown stands for a long arm in his hands. The two tiles below share a place and
  // the key "f", which works because their conditions are exact opposites: one press can reach
  // just one of them. Keep them opposite when changing either.
  const auto holds_long_arm = [] { return GameMainUI::Instance->MusketUI->IsShown(); };
  constexpr Place kPlace = Docked(kWeaponDock, 2);
  ShowWhile(held.Tile("Swap", {"Swap", "Смена", "Cambiar", "Wechseln", "Vaihda"}, icons::kSwap, kPlace)
                .Click(&GameMainUI::ChangeWeaponButtonClick)
                .Key("f")
                .Self(),
            holds_long_arm);
  ShowWhile(held.Tile("Rifle", {"Rifle", "Винтовка", "Fusil", "Gewehr", "Kivääri"}, icons::kRifle, kPlace)
                .Click(&GameMainUI::GunButtonClick)
                .Key("f")
                .Self(),
            std::not_fn(holds_long_arm));
}

// Stand and Crouch share a place and the key "c". Their groups exclude each other, because
// IsOnHisFeet is false whenever IsResting is true. When he is mounted and not resting, neither is
// shown.
void AddStances(const Battle& battle) {
  constexpr Place kPlace = Docked(kStanceDock);
  GroupWhile(battle.Hud, "Resting", IsResting)
      .Tile("Stand", {"Stand up", "Встать", "Levantarse", "Aufstehen", "Nouse"}, icons::kStand, kPlace)
      .Click(&PlayerMotor::StandUp)
      .Key("c");
  const Piece afoot = GroupWhile(battle.Hud, "Afoot", IsOnHisFeet);
  battle.Ui.CrouchButton =
      afoot.Tile("Crouch", {"Crouch", "Присесть", "Agacharse", "Ducken", "Kyyristy"}, icons::kCrouch, kPlace)
          .Click(&GameMainUI::CrouchButtonClick)
          .Key("c");

  auto& skis = battle.Managers.Add<SkiUI>();
  // Skis and both motorcycles share one handler, one key and one flag, so OnSkiis is also true on
  // a motorcycle. The flag picks the caption: the motorcycle tile reads "Motorcycle" while it is
  // false and "Get off" while it is true. The tiles start hidden, and the rules must not show two
  // at once, as both would answer to "k".
  const auto ride = [&](std::string_view name, Words caption, Words caption_on, const Picture& icon) {
    return ToggleTile(afoot, name, caption, caption_on, icon, kPlace, [] { return Player().OnSkiis; })
        .Click(&SkiUI::UseSkis)
        .Key("k")
        .Hidden();
  };
  constexpr Words kMotorcycle{"Motorcycle", "Мотоцикл", "Moto", "Motorrad", "Moottoripyörä"};
  constexpr Words kGetOff{"Get off", "Слезть", "Bajar", "Absteigen", "Nouse pois"};
  skis.SkiButton = ride("Skis", {"Skis", "Лыжи", "Esquís", "Skier", "Sukset"},
                        {"Walk", "Пешком", "A pie", "Zu Fuß", "Kävele"}, icons::kSkis);
  skis.BMWButton = ride("BMWButton", kMotorcycle, kGetOff, icons::kMotorcycle);
  skis.UralM72Button = ride("UralButton", kMotorcycle, kGetOff, icons::kMotorcycle);
  // The group and each readout in it are hidden separately, so a text appears only when both it
  // and SkiingUI are shown.
  const Piece riding = afoot.Group("SkiingUI").Hidden();
  skis.SkiingUI = riding;
  skis.SkiingText =
      riding.Readout("SkiingText", {"On skis", "На лыжах", "En esquís", "Auf Skiern", "Suksilla"}).Hidden();
  skis.DrivingText =
      riding.Readout("DrivingText", {"R75 motorcycle", "Мотоцикл R75", "Moto R75", "Motorrad R75", "R75-moottoripyörä"})
          .Hidden();
  skis.DrivingRUSText = riding
                            .Readout("DrivingRUSText", {"M-72 motorcycle", "Мотоцикл М-72", "Moto M-72",
                                                        "Motorrad M-72", "M-72-moottoripyörä"})
                            .Hidden();
}

// The two tiles need different parents. Mounting is offered under `afoot`, which hides as soon as
// Mounted is set. The tile for dismounting would vanish with it, and so hangs from the HUD itself.
void AddHorsePanel(GameMainUI& ui, const Piece& hud, const Piece& afoot) {
  const Piece near = afoot.Group("HorseUI").Hidden();
  ui.HorseUI = near;
  // Skis do not keep this offer away, so StopSkiing is attached ahead of MountHorse.
  ui.MountHorseButton =
      near.Tile("Mount", {"Mount", "В седло", "Montar", "Aufsitzen", "Nouse satulaan"}, icons::kHorse, kNearTile)
          .Click(&SkiUI::StopSkiing)
          .Click(&GameMainUI::MountHorse)
          .Key("e");
  ui.HorseMountedUI =
      hud.Tile("Dismount", {"Dismount", "Спешиться", "Desmontar", "Absitzen", "Laskeudu"}, icons::kExit, kNearTile)
          .Click(&GameMainUI::DisountHorse)
          .Key("x")
          .Hidden();
}

// The rifle passes through three stages: an offer to take it, then carrying it, then operating it
// once it is set up. From the second stage on the tiles cannot hang from `afoot`, because the
// FreeHands group above that hides when L39LahtiCarried is set.
void AddAntiTankPanels(const Battle& battle, const Piece& afoot) {
  GameMainUI& ui = battle.Ui;
  auto& rifle = battle.Managers.Add<L39LahtiUI>();
  ui.L39LahtiUI = afoot
                      .Tile("TakeRifle", {"AT rifle", "Взять ПТР", "Fusil AT", "Panzerbüchse", "Pst-kivääri"},
                            icons::kTake, kNearTile)
                      .Click(&L39LahtiUI::TakeL39Lahti)
                      .Key("e")
                      .Hidden();

  // Operating needs no test for being on foot, since a set-up rifle takes his free hands and
  // IsOnFoot would be false. A carried rifle does need it, so these tiles go away while he rides.
  const Piece taken = GroupWhile(battle.Hud, "AntiTankRifle",
                                 [] { return Player().L39LahtiOperating || (Player().L39LahtiCarried && IsOnFoot()); });
  rifle.Name = taken.Readout("RifleName");
  // It sits in `taken` itself, and so can be used both while he carries the rifle and while he
  // operates it.
  taken.Tile("DropRifle", {"Drop", "Бросить", "Soltar", "Abwerfen", "Pudota"}, icons::kDrop, Docked(kWeaponDock, 1))
      .Click(&L39LahtiUI::DropL39Lahti)
      .Key("x");
  // Set up shares its place with Fire and its key "q" with Carry. Both this tile and the operating
  // group start hidden, and no more than one of them may be shown at a time.
  ui.L39LahtiCarryUI =
      taken.Tile("SetUpRifle", {"Set up", "На сошки", "Emplazar", "Aufstellen", "Pystytä"}, icons::kAim, kTrigger)
          .Click(&SkiUI::StopSkiing)
          .Click(&L39LahtiUI::PlaceL39Lahti)
          .Key("q")
          .Hidden();
  const Piece operating = taken.Group("L39LahtiOperateUI").Hidden();
  ui.L39LahtiOperateUI = operating;
  rifle.FireButton = operating.Tile("Fire", {"Fire", "Огонь", "Fuego", "Feuer", "Tuli"}, icons::kFire, kTrigger)
                         .Click(&L39LahtiUI::FireL39Lahti)
                         .FireKeys();
  operating.Tile("CarryRifle", {"Carry", "Нести", "Llevar", "Tragen", "Kanna"}, icons::kTake, Docked(kWeaponDock))
      .Click(&L39LahtiUI::CarryL39Lahti)
      .Key("q");
}

// Each readout is stored twice, once as the panel to show or hide and once as the text to fill.
// Hiding the panel therefore hides the count as well. They hang from the HUD, so that the
// artillery score stays visible when his hands are not free.
void AddRangePanels(GameMainUI& ui, const Piece& hud) {
  const Piece shooting = hud.Readout("ShootingRangeUI").Hidden();
  ui.ShootingRangeUI = shooting;
  ui.TargetsHit = shooting;
  const Piece artillery = hud.Readout("ArtilleryRangeUI").Hidden();
  ui.ArtilleryRangeUI = artillery;
  ui.ArtilleryTargetsHit = artillery;
}

}  // namespace

// Skis and motorcycles do not make this false. The tile for leaving them hangs from a group with
// this condition, and would disappear if OnSkiis were tested here.
bool IsOnHisFeet() { return IsOnFoot() && !IsResting(); }

Piece OffersOnFoot(const Piece& parent) { return GroupWhile(parent, "OffersOnFoot", IsOnHisFeet); }

// The rules show and hide their own panels. The groups around them only keep the screen clear of what he cannot use.
void AddPlayerPanels(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  const Piece controls =
      GroupWhile(battle.Hud, "FreeHands", [] { return HasFreeHands() && !Player().L39LahtiCarried; });
  // Held and the tools menu are siblings under FreeHands, and the menu's state decides which of
  // them is seen.
  const Piece held = controls.Group("Held");
  AddToolMenu(ui, controls, held);
  ShowWhile(held.Self(), [] { return !GameMainUI::Instance->ToolMenuUI->IsShown(); });
  AddWeaponPanels(battle, held);
  AddWeaponChange(held);
  AddStances(battle);

  // Lies inside FreeHands, so both conditions apply. A man with an anti-tank rifle on his shoulder
  // is on his feet, yet he is offered neither horse nor mine.
  const Piece within_reach = GroupWhile(controls, "WithinReach", IsOnHisFeet);
  AddHorsePanel(ui, battle.Hud, within_reach);
  AddAntiTankPanels(battle, within_reach);
  ui.LandMineSupplyCrateUI =
      within_reach
          .Tile("TakeMine", {"Take mine", "Взять мину", "Coger mina", "Mine nehmen", "Ota miina"}, icons::kMine,
                kNearTile)
          .Click(&GameMainUI::TakeLandMineFromSupplyCrate)
          .Key("e")
          .Hidden();
  AddRangePanels(ui, battle.Hud);
}

}  // namespace motti
