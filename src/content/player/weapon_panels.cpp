// The panels of the weapons and tools, and their sights.
#include "content/player/parts.h"
#include "content/scenes/battle.h"
#include "content/screens/shown_while.h"
#include "platform/input/input.h"
#include "player/player_motor.h"
#include "player/player_tools.h"
#include "player/weapons/dp27_ui.h"
#include "player/weapons/flare_gun_ui.h"
#include "player/weapons/musket_ui.h"
#include "player/weapons/repeater_ui.h"
#include "player/weapons/revolver_tool_control.h"
#include "player/weapons/sniper_ui.h"
#include "player/weapons/suomi_kp31_ui.h"
#include "player/weapons/weapons_menu_ui.h"
#include "player/weapons/welding_tool_ui.h"
#include "shell/game_main_ui.h"

namespace motti {
namespace {

using namespace theme;

// The languages stand in the order English, Russian, Spanish, German, Finnish, here and in the
// other five-part captions below.
constexpr Words kFireWord{"Fire", "Огонь", "Fuego", "Feuer", "Tuli"};
constexpr Words kAimWord{"Aim", "Прицел", "Apuntar", "Zielen", "Tähtää"};
constexpr Words kReloadWord{"Reload", "Зарядить", "Recargar", "Nachladen", "Lataa"};

// The order in the dock: trigger, sights, change of weapon, then blows. Grenades have a dock of their own.
constexpr Place kSightsTile = Docked(kWeaponDock, 0);
// The numbers give an order, not a distance. Tiles of one panel may share a number: the bayonet
// and the butt both use this one, and an automatic's aim and reload share kSightsTile.
constexpr Place kBlowTile = Docked(kWeaponDock, 10);
// Beside the right stick.
constexpr Place kNamePlace = At(kBottomRight, {220, 28}, {216, 184});
// Left of the weapon dock, level with the tile that swaps weapons, and so clear of the readouts and the headline above.
constexpr Place kSwapHintPlace = At(kBottomRight, {300, 32}, {12 + 350 + 8, 218 + 22});

// Names all land on the same spot, so where a panel has two, such as the rifle's, no more than one
// may be shown at a time or they overprint.
Piece AddName(const Piece& panel, Words name) {
  return panel.Label("WeaponName", name, kNamePlace, 21, kMiddleRight).Bold();
}

// The label starts empty. Either the rules write it through a field, as for the automatics, or
// RoundsLeft is added to it, as for the revolver and the Panzerschreck.
Piece AddCount(const Piece& panel) {
  return panel.Label("Rounds", {}, At(kBottomRight, {100, 34}, {216, 152}), 30, kMiddleRight).Bold().Coloured(kAmber);
}

// A count that no rule writes.
class RoundsLeft final : public Component {
 public:
  explicit RoundsLeft(int (*count)()) : count_(count) {}

 private:
  // Needs a Text on the same object. It asks for the number anew at each frame, so nothing has to
  // tell it that a shot was fired.
  void Frame() override { Self().Get<Text>()->SetText(std::to_string(count_())); }

  // A plain function pointer, so the lambda passed in cannot capture anything and has to reach its
  // source through an Instance.
  int (*count_)();
};

// Makes the panel hidden and stores it in the field through which the rest of the game reaches it.
// The caller fills the returned piece; a field left unset would break code that asks whether the
// panel is active.
Piece AddHeldPanel(const Piece& held, std::string_view name, Ref<Object>& field) {
  const Piece panel = held.Group(name).Hidden();
  field = panel;
  return panel;
}

// For a key that the player's body reads by itself.
void HintKey(const Piece& tile, std::string_view key) { tile.Key(key).As<Button>().Shortcuts.clear(); }

// Each kind keeps its place in its line, whatever is held: hand grenade, bottle, anti-tank grenade, satchel.
void AddGrenades(const Piece& panel, GameMainUI& ui) {
  // Every tile is pressed through the same HandGrenadeButtonDown, and the release tells the kinds
  // apart. The bottle, for example, goes down as a hand grenade and comes up through
  // MolotovButtonUp.
  const auto add = [&](std::string_view name, Words caption, const Picture& icon, void (GameMainUI::*release)(),
                       std::string_view key, int place) {
    return panel.Tile(name, caption, icon, Docked(kThrowDock, place))
        .Hold(&GameMainUI::HandGrenadeButtonDown, release)
        .Key(key)
        .Hidden();
  };
  const Words grenade{"Grenade", "Граната", "Granada", "Granate", "Kranaatti"};
  // The two hand grenades share place 0 and the key g, and the two anti-tank ones share place 2
  // and y. All start hidden, and of each pair just one should be shown, or a single key would
  // belong to two tiles.
  ui.GrenadeStickFINButton = add("StickGrenade", grenade, icons::kGrenade, &GameMainUI::HandGrenadeButtonUp, "g", 0);
  ui.GrenadeThrowUnionButton = add("RGD33", grenade, icons::kGrenade, &GameMainUI::HandGrenadeButtonUp, "g", 0);
  ui.MolotovThrowButton = add("Molotov", {"Molotov", "Бутылка", "Molotov", "Molotow", "Molotov"}, icons::kBottle,
                              &GameMainUI::MolotovButtonUp, "t", 1);
  ui.GrenadeATSatchelChargeBlocksFINButton =
      add("BlocksCharge", {"AT charge", "Связка", "Carga AT", "Geballte Ladung", "Kasapanos"}, icons::kBomb,
          &GameMainUI::ATGrenadeButtonUp, "y", 2);
  ui.GrenadeRPG40UnionButton = add("RPG40", {"RPG-40", "РПГ-40", "RPG-40", "RPG-40", "RPG-40"}, icons::kBomb,
                                   &GameMainUI::ATGrenadeButtonUp, "y", 2);
  ui.GrenadeATSatchelChargeFINButton = add("Satchel", {"Satchel", "Заряд", "Mochila", "Sprengsatz", "Reppupanos"},
                                           icons::kSatchel, &GameMainUI::ATGrenadeSpecialButtonUp, "u", 3);
}

void AddRifleNames(const Battle& battle, const Piece& panel) {
  GameMainUI& ui = battle.Ui;
  const Piece rifle = AddHeldPanel(panel, "MusketTextUI", ui.MusketTextUI);
  auto& rifles = battle.Managers.Add<MusketUI>();
  // Go by the captions, not the field names: MusketEnfield1853 holds the name of the M/39,
  // MorganJamesRifleScoped that of the scoped Mosin, and HenryRepeatingRifle that of the DP-27.
  rifles.MusketEnfield1853 =
      AddName(rifle, {"Rifle M/39", "Винтовка M/39", "Fusil M/39", "Gewehr M/39", "Kivääri M/39"});
  rifles.MusketSpringfield1861 =
      AddName(rifle, {"Mosin 91/30", "Винтовка Мосина", "Mosin 91/30", "Mosin 91/30", "Mosin 91/30"});

  const Piece sniper = AddHeldPanel(panel, "SniperTextUI", ui.SniperTextUI);
  auto& snipers = battle.Managers.Add<SniperUI>();
  snipers.WhitworthRifleScoped = AddName(
      sniper, {"M/39 with scope", "M/39 с прицелом", "M/39 con mira", "M/39 mit Zielfernrohr", "M/39 kiikarilla"});
  snipers.MorganJamesRifleScoped = AddName(sniper, {"Mosin with scope", "Снайперская Мосина", "Mosin con mira",
                                                    "Mosin mit Zielfernrohr", "Mosin kiikarilla"});

  const Piece repeater = AddHeldPanel(panel, "RepeaterTextUI", ui.RepeaterTextUI);
  auto& repeaters = battle.Managers.Add<RepeaterUI>();
  repeaters.SpencerRepeatingRifle = AddName(repeater, {"MP 40"});
  repeaters.HenryRepeatingRifle = AddName(repeater, {"DP-27", "ДП-27", "DP-27", "DP-27", "DP-27"});
  // One count serves both automatics in this group. It gets no RoundsLeft, so its text has to come
  // through this field.
  repeaters.AmmunitionLeft = AddCount(repeater);

  battle.Managers.Add<WeaponsMenuUI>().WeaponsMenu =
      panel
          .Readout(
              "WeaponsMenu",
              {"Swap: automatics, sniper rifle", "Смена: автоматы, снайперская", "Cambiar: automáticas, de precisión",
               "Wechsel: Automatik, Zielfernrohr", "Vaihda: automaatit, tarkkuuskivääri"},
              kSwapHintPlace)
          .Hidden();
}

void AddRiflePanel(const Battle& battle, const Piece& held) {
  GameMainUI& ui = battle.Ui;
  const Piece panel = AddHeldPanel(held, "MusketUI", ui.MusketUI);
  // The names and the grenades hang on the panel itself and not on the bolt group below, so they
  // stay in view while an automatic is in hand.
  AddRifleNames(battle, panel);
  AddGrenades(panel, ui);

  // The automatic weapons show this panel too, but have a trigger of their own.
  const Piece bolt = panel.Group("BoltAction");
  // The condition looks at the active tool again whenever it is asked, so changing weapons needs
  // no call here. With any tool but the two rifles, the trigger, reload, sights and blows go away
  // together.
  ShowWhile(bolt.Self(), [] {
    const Tool tool = PlayerTools::Instance->ActiveTool;
    return tool == Tool::kRifle || tool == Tool::kSniperRifle;
  });
  ui.MusketFireButton = bolt.Tile("Fire", kFireWord, icons::kFire, kTrigger)
                            .Hold(&GameMainUI::FireMusketButtonDownClick, &GameMainUI::FireMusketButtonUpClick)
                            .FireKeys();
  // Reload lies on the very place of the fire tile and starts hidden. The two are meant to take
  // turns there.
  const Piece reload =
      bolt.Tile("Reload", kReloadWord, icons::kReload, kTrigger).Click(&GameMainUI::MusketReloadButtonClick).Hidden();
  // The r stays drawn on the tile, but its shortcut is gone. Otherwise one press would be taken
  // twice, once by the body and once by the button.
  HintKey(reload, "r");
  ui.MusketReloadButton = reload;
  ui.RifleAimButton =
      bolt.Tile("Aim", kAimWord, icons::kAim, kSightsTile).Click(&GameMainUI::AimRifleButtonClick).Key("q");

  // The field is called BayonetButton but holds the whole group, so the bayonet and the butt come
  // and go together. As a child of the bolt group, it is also gone while an automatic is held.
  const Piece blows = AddHeldPanel(bolt, "Blows", ui.BayonetButton);
  blows.Tile("Bayonet", {"Bayonet", "Штык", "Bayoneta", "Bajonett", "Pistin"}, icons::kBayonet, kBlowTile)
      .Click(&GameMainUI::MusketBayonetAttackButtonClick)
      .Key("v");
  blows.Tile("Butt", {"Butt", "Приклад", "Culata", "Kolben", "Perä"}, icons::kFist, kBlowTile)
      .Click(&GameMainUI::MusketMeleeAttackButtonClick)
      .Key("z");
}

// Builds one automatic's panel and gives its parts back through the four references, which must be
// fields that outlive this call. All the automatics share the same handlers in SuomiKP31UI, so the
// buttons do not say which weapon is meant. The English name also names the panel's object.
void AddAutomaticPanel(const Piece& held, Words name, Ref<Object>& field, Ref<Object>& aim, Ref<Object>& reload,
                       Ref<Text>& count) {
  const Piece panel = AddHeldPanel(held, name.English, field);
  AddName(panel, name);
  count = AddCount(panel);
  panel.Tile("Fire", kFireWord, icons::kFire, kTrigger)
      .Hold(&SuomiKP31UI::FireButtonDown, &SuomiKP31UI::FireButtonUp)
      .FireKeys();
  aim = panel.Tile("Aim", kAimWord, icons::kAim, kSightsTile).Click(&SuomiKP31UI::AimButtonClick).Key("q");
  // Unlike the rifle's, this reload tile sits beside the sights and not over the trigger, so
  // showing it does not cover the fire tile.
  reload = panel.Tile("Reload", kReloadWord, icons::kReload, kSightsTile)
               .Click(&SuomiKP31UI::Reload)
               .Key("r")
               .Accented()
               .Hidden();
}

void AddAutomaticPanels(const Battle& battle, const Piece& held) {
  auto& ui = battle.Managers.Add<SuomiKP31UI>();
  // The fields named after the Suomi and the SMG belong to the MP 40 here.
  AddAutomaticPanel(held, {"MP 40"}, ui.SuomiKP31MainUI, ui.AimSMGButton, ui.ReloadSMGButton, ui.AmmoSMG);
  AddAutomaticPanel(held, {"DP-27", "ДП-27", "DP-27", "DP-27", "DP-27"}, ui.DP27MainUI, ui.AimMGButton,
                    ui.ReloadMGButton, ui.AmmoMG);
  AddAutomaticPanel(held, {"PPSh-41", "ППШ-41", "PPSh-41", "PPSch-41", "PPŠ-41"}, ui.PPSH41MainUI, ui.AimPPSH41Button,
                    ui.ReloadPPSH41Button, ui.AmmoPPSH41);
  AddAutomaticPanel(held, {"MG 42"}, ui.MG42MainUI, ui.AimMG42Button, ui.ReloadMG42Button, ui.AmmoMG42);
  // Copies a reference that the DP-27's call above has just filled, so it has to come after that
  // call. Earlier, it would copy an empty one.
  battle.Managers.Add<DP27UI>().DP27MainUI = ui.DP27MainUI;
}

void AddOfficerPanel(GameMainUI& ui, const Piece& held) {
  const Piece panel = AddHeldPanel(held, "OfficerUI", ui.OfficerUI);
  // One name for each side's revolver, both in the same place and neither hidden here.
  ui.RevolverTextsCSA = AddName(
      panel, {"Officer's revolver", "Револьвер", "Revólver de oficial", "Offiziersrevolver", "Upseerin revolveri"});
  ui.RevolverTextsUnion = AddName(panel, {"Nagant M1895", "Наган", "Nagant M1895", "Nagant M1895", "Nagant M1895"});
  // The revolver's control must exist by the time this count is first drawn, since its Instance is
  // read unchecked.
  AddCount(panel)->Add<RoundsLeft>([] { return RevolverToolControl::Instance->ShotsLoaded; });

  // The slot stays, so that the saber's tiles do not jump while he cocks the hammer.
  const Piece slot = panel.Block("Trigger", kPanel.WithAlpha(0.25f), kTrigger, 10);
  // Fire and reload both take the slot's own place, and reload starts hidden, so they can change
  // over without moving their neighbours.
  const Piece fire = slot.Tile("Fire", kFireWord, icons::kFire, {})
                         .Hold(&GameMainUI::RevolverButtonDown, &GameMainUI::RevolverButtonUp);
  HintKey(fire, "space");
  // HintKey clears every shortcut, so the mouse has to be added after it. In the end space is just
  // a hint on this button, while the mouse still presses it.
  fire.As<Button>().Shortcuts.emplace_back(kMouseTrigger);
  ui.RevolverFireButton = fire;
  const Piece reload =
      slot.Tile("Reload", kReloadWord, icons::kReload, {}).Click(&GameMainUI::RevolverReloadButtonClick).Hidden();
  HintKey(reload, "r");
  ui.RevolverReloadButton = reload;

  panel.Tile("Strike", {"Strike", "Удар", "Golpe", "Schlag", "Isku"}, icons::kBlade, kSightsTile)
      .Hold(&GameMainUI::SaberButtonDownClick, &GameMainUI::SaberButtonUpClick)
      .Key("v");
  panel.Tile("Parry", {"Parry", "Защита", "Parar", "Parieren", "Torju"}, icons::kShield, kSightsTile)
      .Hold(&GameMainUI::SaberParryButtonDownClick, &GameMainUI::SaberParryButtonUpClick)
      .Key("z");
  // The key t also belongs to the bottle in the rifle's panel and to the torch in the hammer's.
  // Such sharing works as long as one held panel is up at a time.
  panel.Tile("PointSaber", {"Onward!", "Вперёд!", "¡Adelante!", "Vorwärts!", "Eteenpäin!"}, icons::kCharge, kBlowTile)
      .Click(&GameMainUI::CommandChargeButtonClick)
      .Key("t");
}

void AddFlarePanel(GameMainUI& ui, const Piece& held) {
  const Piece panel = AddHeldPanel(held, "FlareGunUI", ui.FlareGunUI);
  AddName(panel, {"Flare pistol", "Ракетница", "Pistola de bengalas", "Leuchtpistole", "Valopistooli"});
  // This handler sits on the panel and not among the managers, and Hold is given the object itself
  // along with its methods.
  auto& flares = panel->Add<FlareGunUI>();
  flares.FlareFireButton = panel.Tile("Fire", kFireWord, icons::kFlare, kTrigger)
                               .Hold(flares, &FlareGunUI::FireFlareButtonDown, &FlareGunUI::FireFlareButtonUp)
                               .FireKeys();
}

void AddLauncherPanels(GameMainUI& ui, const Piece& held) {
  const Piece fist = AddHeldPanel(held, "PanzerfaustUI", ui.PanzerfaustUI);
  AddName(fist, {"Panzerfaust", "Панцерфауст", "Panzerfaust", "Panzerfaust", "Panzerfaust"});
  // It fires on a click, with no separate press and release. This panel shows no count, while the
  // Panzerschreck's reads its rockets from PlayerTools.
  fist.Tile("Fire", kFireWord, icons::kRocket, kTrigger).Click(&GameMainUI::PanzerfaustFireButtonClick).FireKeys();

  const Piece tube = AddHeldPanel(held, "PanzerschreckRPzB54UI", ui.PanzerschreckRPzB54UI);
  AddName(tube, {"Panzerschreck", "Панцершрек", "Panzerschreck", "Panzerschreck", "Panzerschreck"});
  AddCount(tube)->Add<RoundsLeft>([] { return PlayerTools::Instance->PanzerschreckAmmo; });
  tube.Tile("Fire", kFireWord, icons::kRocket, kTrigger).Click(&GameMainUI::PanzerschreckFireButtonClick).FireKeys();
}

void AddToolPanels(const Battle& battle, const Piece& held) {
  GameMainUI& ui = battle.Ui;
  // An empty panel, but a needed one: the lenses in AddSights are shown for as long as it is
  // active.
  AddHeldPanel(held, "BinocularsUI", ui.BinocularsUI);
  AddHeldPanel(held, "LandMineUI", ui.LandMineUI)
      .Tile("PlantMine", {"Plant", "Заложить", "Colocar", "Legen", "Asenna"}, icons::kMine, kTrigger)
      .Click(&GameMainUI::PlaceLandMine)
      .FireKeys();

  // The hammer's panel is not made here but moved under the held ones, so ui.HammerUI must be set
  // before this runs. The torch tile is then added to what the panel already has.
  ui.HammerUI->SetParent(held);
  Piece(*ui.HammerUI)
      .Tile("Torch", {"Torch", "Горелка", "Soplete", "Brenner", "Poltin"}, icons::kWrench, kBlowTile)
      .Click(&GameMainUI::WeldingToolButtonClick)
      .Key("t");
  // The torch has a panel of its own, kept by WeldingToolUI and not by GameMainUI, and the tile
  // that puts it away is part of it.
  const Piece torch = AddHeldPanel(held, "WeldTorchUI", battle.Managers.Add<WeldingToolUI>().WeldTorchUI);
  torch.Tile("Weld", {"Weld", "Варить", "Soldar", "Schweißen", "Hitsaa"}, icons::kFlame, kTrigger)
      .Click(&WeldingToolUI::WeldToolUseButtonClick)
      .FireKeys();
  torch.Tile("StowTorch", {"Put away", "Убрать", "Guardar", "Wegstecken", "Pane pois"}, icons::kDrop, kSightsTile)
      .Click(&WeldingToolUI::UnEquipTool);
}

void AddSights(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  ui.ScopeTexMalcolm = battle.Veils.Overlay("Scope", Image::Form::kScope, kBlack, 0.92f).Hidden();
  // The span from 0.04 to 0.96 is 0.92 of the height, the same figure as the overlay's above.
  // Change one and the other should follow.
  ui.ScopeTexCrosshairMalcolm =
      battle.Veils.Icon("ScopeReticle", icons::kScopeReticle, Span({0, 0.04f}, {1, 0.96f}), kBlack).Hidden();

  // No field holds the lenses. They follow the binoculars' panel through the condition below, and
  // the scale goes with them as their child.
  const Piece glasses = battle.Veils.Overlay("Lenses", Image::Form::kScope, kBlack.WithAlpha(0.94f), 1.25f);
  glasses.Icon("Scale", icons::kGunReticle, Sized(420, 420), kBlack.WithAlpha(0.7f));
  ShowWhile(glasses.Self(), [] { return GameMainUI::Instance->BinocularsUI->IsActive(); });

  // Its dark twin makes it show against snow.
  const Piece crosshair =
      battle.Hud.Icon("Crosshair", icons::kCrosshair, At(kCentre, {36, 36}, {1, 1}), kBlack.WithAlpha(0.6f));
  // The light cross is a child of the dark one, so its shift of -1 undoes the parent's +1 and
  // leaves it at the very centre, with the dark edge showing one unit off.
  crosshair.Icon("Light", icons::kCrosshair, At(kCentre, {36, 36}, {-1, -1}), kInk.WithAlpha(0.85f));
  ShowWhile(crosshair.Self(), [] {
    const GameMainUI& hud = *GameMainUI::Instance;
    // The list is built anew at each check, so it sees the fields as they are now. Every panel in
    // it must be set by then, including the L39's, which is not made here. The automatics are
    // missing because they show MusketUI as well.
    const std::array aimed{
        hud.MusketUI,         hud.OfficerUI, hud.FlareGunUI, hud.PanzerfaustUI, hud.PanzerschreckRPzB54UI,
        hud.L39LahtiOperateUI};
    // Under the scope its own reticle does the aiming, so the crosshair gives way even though the
    // rifle's panel is still up.
    return !hud.ScopeTexMalcolm->IsShown() &&
           std::ranges::any_of(aimed, [](Ref<Object> panel) { return panel->IsActive(); });
  });
}

}  // namespace

// Expects the managers, the hammer's panel and the main UI to be in place. The sights come last
// because their conditions read panel fields that the calls above fill.
void AddWeaponPanels(const Battle& battle, const theme::Piece& held) {
  AddRiflePanel(battle, held);
  AddAutomaticPanels(battle, held);
  AddOfficerPanel(battle.Ui, held);
  AddFlarePanel(battle.Ui, held);
  AddLauncherPanels(battle.Ui, held);
  AddToolPanels(battle, held);
  AddSights(battle);
}

}  // namespace motti
