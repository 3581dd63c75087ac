/*
 * Builds the on-screen panels for cannon, mortar, rocket stand and machine gun. A shared helper
 * makes the pages and common tiles under names formed from the weapon's name; the builder for a
 * weapon then attaches the actions and hands GameMainUI or the weapon's own panel component the
 * pieces it must reach later. Most actions are GameMainUI methods, so the panels hold little state
 * of their own.
 */
#include "content/artillery/gun_panels.h"

#include "artillery/artillery_manager.h"
#include "artillery/crewed_weapon.h"
#include "artillery/guns/gatling_gun_ui.h"
#include "artillery/launchers/mortar_ui.h"
#include "artillery/launchers/rocket_ui.h"
#include "content/player/parts.h"
#include "content/scenes/battle.h"
#include "content/screens/shown_while.h"
#include "player/player_motor.h"
#include "shell/game_main_ui.h"

namespace motti {
namespace {

using namespace theme;

// A weapon's panel, with its page for standing near and its page for working it.
struct Pages {
  // Members are initialised in the order of their declaration, and Named reads Weapon, so Weapon
  // must stay declared first. The whole panel and its operating page start hidden. AtHand is a
  // part of the near page that shows while the player is on his feet or pushing a gun.
  Pages(const Battle& battle, std::string_view weapon)
      : Weapon(weapon),
        Outer(battle.Hud.Group(Named("{}UI")).Hidden()),
        Near(Outer.Group(Named("{}NearUI"))),
        AtHand(GroupWhile(Near, "AtHand", [] { return IsOnHisFeet() || PlayerMotor::Instance->MovingCannon; })),
        Operate(Outer.Group(Named("{}OperateUI")).Hidden()) {}

  // Stores the three groups in the fields that belong to this weapon, through which the rest of
  // the game reaches them.
  void Wire(Ref<Object>& outer, Ref<Object>& near, Ref<Object>& operate) const {
    outer = Outer;
    near = Near;
    operate = Operate;
  }
  // Puts the weapon's name in place of the braces: "{}NearUI" becomes "CannonNearUI". The pattern
  // is not known to the compiler, so a malformed one throws when the panel is built.
  std::string Named(std::string_view pattern) const { return fmt::format(fmt::runtime(pattern), Weapon); }

  // Takes the same place in the dock as Exit. They do not collide as long as the near and
  // operating pages are not shown together.
  Piece Use(const Picture& icon) const {
    return AtHand.Tile(Named("Use{}"), {"Operate", "К орудию", "Manejar", "Bedienen", "Käytä"}, icon, Docked(kNearDock))
        .Key("e");
  }
  // Belongs to the near page itself and not to AtHand, so it stays when AtHand is hidden.
  Piece Man() const {
    return Near.Tile(Named("Man{}"), {"Crew", "Расчёт", "Dotación", "Besatzung", "Miehistö"}, icons::kSquad,
                     Docked(kNearDock, 1));
  }
  Piece Move() const {
    return AtHand.Tile(Named("Move{}"), {"Push", "Катить", "Empujar", "Schieben", "Työnnä"}, icons::kMove,
                       Docked(kNearDock, 2));
  }
  // Shares dock place 2 with Move and therefore starts hidden; whoever shows one has to hide the
  // other.
  Piece Place() const {
    return AtHand
        .Tile(Named("Place{}"), {"Set down", "Поставить", "Dejar", "Absetzen", "Laske maahan"}, icons::kDrop,
              Docked(kNearDock, 2))
        .Hidden();
  }
  // Comes without an action, because some weapons fire on a click and others while the button is
  // held.
  Piece Fire() const {
    return Operate.Tile(Named("Fire{}"), {"Fire", "Огонь", "Fuego", "Feuer", "Tuli"}, icons::kFire, kTrigger)
        .FireKeys();
  }
  Piece Exit() const {
    return Operate
        .Tile(Named("Exit{}"), {"Leave", "Отойти", "Dejar", "Verlassen", "Jätä"}, icons::kExit, Docked(kNearDock))
        .Key("x");
  }
  Piece Plate() const { return Operate.Panel(Named("{}Plate"), In(kNearDock, {250, kTouch}, -1)); }

  std::string_view Weapon;
  Piece Outer, Near, AtHand, Operate;
};

// One of a plate's three lines, of which the first is its title.
Piece Line(Piece plate, int line, std::string_view name, Words words = {}) {
  // The tops are 4, 26 and 48. The bottom inset is what remains of the plate's height, kTouch, so
  // a line is 24 high wherever it stands.
  const float top = 4 + 22 * static_cast<float>(line);
  const Piece label = plate.Label(name, words, Inset(12, top, 8, kTouch - top - 24), 19, kMiddleLeft);
  return line == 0 ? label.Bold().Coloured(kAmber) : label;
}

void AddCannonPanel(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  const Pages pages(battle, "Cannon");
  pages.Wire(ui.CannonUI, ui.CannonNearUI, ui.CannonOperateUI);
  // Stop comes before operate, so that a gun still being pushed is set down before it is worked.
  ui.UseCannonButton = pages.Use(icons::kCannon).Click(&GameMainUI::MoveCannonStop).Click(&GameMainUI::OperateCannon);
  pages.Man().Click(&GameMainUI::ManCannon);
  ui.MoveCannonButton = pages.Move().Click(&GameMainUI::MoveCannon);
  ui.PlaceCannonButton = pages.Place().Click(&GameMainUI::MoveCannonStop);

  ui.FireCannonButton = pages.Fire().Hold(&GameMainUI::FireCannonButtonDown, &GameMainUI::FireCannonButtonUp);
  // The condition reads ArtillerySightTex, which is set further down, so it must not be evaluated
  // until this function is done.
  ToggleTile(pages.Operate, "CannonSight", kSight, kSightOff, icons::kAim, Docked(kWeaponDock),
             [] { return GameMainUI::Instance->ArtillerySightTex->IsShown(); })
      .Click(&GameMainUI::CannonSightUse)
      .Key("q");
  ui.ChangeCannonShellTypeButton = pages.Operate
                                       .Tile("ChangeShell", {"Round", "Снаряд", "Proyectil", "Granate", "Ammus"},
                                             icons::kShell, Docked(kWeaponDock, 1))
                                       .Click(&GameMainUI::CannonChangeProjectile)
                                       .Key("r");
  pages.Exit().Click(&GameMainUI::ExitCannon);
  const Piece plate = pages.Plate();
  // The first two lines are made without words; their text comes later through these fields.
  ui.CannonName = Line(plate, 0, "CannonName");
  ui.ProjectileType = Line(plate, 1, "ProjectileType");
  ui.ProjectileFuseTime = Line(plate, 2, "ProjectileFuseTime",
                               {"Hold Fire to set the fuse", "Трубка: держите «Огонь»", "Mantén Fuego para la espoleta",
                                "Feuer halten stellt den Zünder", "Pidä Tuli: sytytin"});

  // The sight hangs among the veils and not on the operating page, so hiding that page does not
  // hide it.
  const Piece sight = battle.Veils.Group("ArtillerySightTex").Hidden();
  ui.ArtillerySightTex = sight;
  sight.Overlay("GunSightRim", Image::Form::kVignette, kBlack, 0.75f);
  sight.Icon("GunReticle", icons::kGunReticle, Sized(520, 520), kBlack);
}

void AddMortarPanel(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  const Pages pages(battle, "Mortar");
  pages.Wire(ui.MortarUI, ui.MortarNearUI, ui.MortarOperateUI);
  // The component lives on the outer group, so it covers both pages. Its two lines below start
  // empty and are filled through the fields set here.
  MortarUI& panel = pages.Outer->Add<MortarUI>();
  pages.Use(icons::kMortar).Click(&GameMainUI::OperateMortar);
  pages.Man().Click(&MortarUI::SoldiersManMortar);
  ui.FireMortarButton = pages.Fire().Click(&GameMainUI::FireMortar);
  pages.Exit().Click(&GameMainUI::ExitMortar);
  const Piece plate = pages.Plate();
  Line(plate, 0, "MortarName", {"Mortar", "Миномёт", "Mortero", "Mörser", "Kranaatinheitin"});
  panel.Elevation = Line(plate, 1, "MortarElevation");
  panel.Direction = Line(plate, 2, "MortarDirection");
}

void AddRocketPanel(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  const Pages pages(battle, "Rocket");
  pages.Wire(ui.RocketUI, ui.RocketNearUI, ui.RocketOperateUI);
  RocketUI& panel = pages.Outer->Add<RocketUI>();
  pages.Use(icons::kRocket).Click(&GameMainUI::OperateRocket);
  pages.Man().Click(&GameMainUI::ManRocket);
  ui.FireRocketButton = pages.Fire().Click(&GameMainUI::FireRocket);
  pages.Exit().Click(&GameMainUI::ExitRocket);
  const Piece plate = pages.Plate();
  panel.CSATypeText = Line(plate, 0, "FinnishStand",
                           {"Finnish rocket stand", "Финский ракетный станок", "Lanzacohetes finlandés",
                            "Finnisches Raketengestell", "Suomalainen raketti-teline"});
  panel.UnionTypeText = Line(plate, 0, "SovietStand",
                             {"Soviet rocket stand", "Советский ракетный станок", "Lanzacohetes soviético",
                              "Sowjetisches Raketengestell", "Neuvostoraketti-teline"});
  panel.CSATypeRocketWeightText =
      Line(plate, 1, "FinnishRocket",
           {"11 kg, long burn", "11 кг, долгое горение", "11 kg, larga", "11 kg, lang", "11 kg, pitkä"});
  panel.UnionTypeRocketWeightText =
      Line(plate, 1, "SovietRocket",
           {"7 kg, short burn", "7 кг, короткое горение", "7 kg, corta", "7 kg, kurz", "7 kg, lyhyt"});
  panel.Direction = Line(plate, 2, "RocketDirection");
}

// False when no weapon is active, so Move is then the tile on offer. The artillery manager must
// exist by the time this is asked.
bool IsPushed() {
  const Ref<CrewedWeapon> weapon = ArtilleryManager::Instance->ActiveWeapon();
  return weapon && weapon->PlayerMoving;
}

void AddMachineGunPanel(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  const Pages pages(battle, "GatlingGun");
  pages.Wire(ui.GatlingGunUI, ui.GatlingGunNearUI, ui.GatlingGunOperateUI);
  pages.Outer->Add<GatlingGunUI>();
  // Move and Place share a dock place and have opposite conditions, so exactly one of them is
  // offered at a time.
  ShowWhile(pages.Move().Click(&GameMainUI::MoveGatlingGun).Self(), [] { return !IsPushed(); });
  ShowWhile(pages.Place().Click(&GameMainUI::PlaceGatlingGun).Self(), IsPushed);
  // As with the cannon, the gun is put down first and manned second.
  pages.Use(icons::kMachineGun).Click(&GameMainUI::PlaceGatlingGun).Click(&GameMainUI::UseGatlingGun);
  pages.Man().Click(&GameMainUI::ManGatlingGun);
  pages.Fire().Hold(&GameMainUI::GatlingFireButtonDown, &GameMainUI::GatlingFireButtonUp);
  pages.Exit().Click(&GameMainUI::ExitGatlingGun);
  pages.Operate.Icon("MachineGunCrosshair", icons::kCrosshair, Sized(36, 36), kInk.WithAlpha(0.7f));
}

}  // namespace

void AddGunPanels(const Battle& battle) {
  AddCannonPanel(battle);
  AddMortarPanel(battle);
  AddRocketPanel(battle);
  AddMachineGunPanel(battle);
}

}  // namespace motti
