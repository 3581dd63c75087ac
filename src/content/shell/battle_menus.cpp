#include "content/shell/battle_menus.h"

#include "common/layers.h"
#include "content/scenes/battle.h"
#include "content/screens/shown_while.h"
#include "platform/render/camera.h"
#include "platform/render/kit.h"
#include "platform/render/model_view.h"
#include "player/player_motor.h"
#include "shell/camera_manager.h"
#include "shell/camera_map_control.h"
#include "shell/fade_black.h"
#include "shell/game_main_ui.h"

namespace motti {
namespace {

using namespace theme;

constexpr Place kMenuButton = Sized(420, kTouch);

// For a map 1,000 m high.
const Model kPlayersArrow{"PlayersArrow", [](Kit& kit) {
                            for (const auto& [colour, size] : {std::pair{kBlack, 1.35f}, {kAmber, 1.0f}}) {
                              kit.Grain(0)
                                  .At(kUp * (-8 * size))
                                  .Scaled(size)
                                  .Mirrored()
                                  .Face(colour, {{0, 0, 22}, {14, 0, -16}, {0, 0, -7}}, kUp);
                            }
                          }};

// Points the way that the player looks, and keeps its size on the screen.
class Arrow final : public Component {
  void Frame() override {
    const CameraManager& cameras = *CameraManager::Instance;
    Self().SetRotation(FromHeading(cameras.CameraMain->Self().Angles().y));
    Self().SetPosition(AtHeight(PlayerMotor::Instance->PlayerPos, 900));
    Self().SetLocalScale(Vec3(cameras.CameraMap->OrthographicSize / 500));
  }
};

void AddMap(const Battle& battle) {
  Object& eye = NewObject("MapCamera", kUp * CameraMapControl::kHeight, {90, 0, 0});
  Camera& camera = eye.Add<Camera>();
  camera.Orthographic = true;
  camera.FarClip = 2200;
  camera.Order = 100;
  camera.Behind = Backdrop::kPlain;
  camera.Layers = LayerSet::All().Without({layers::kHeld});
  eye.Add<CameraMapControl>();
  eye.Hide();
  CameraManager::Instance->CameraMap = camera;

  GameMainUI& ui = battle.Ui;
  ui.Map = NewObject("PlayersArrow");
  ui.Map->SetLayer(layers::kMapIcons);
  ui.Map->Add<ModelView>(kPlayersArrow).Unlit = true;
  ui.Map->Add<Arrow>();
  ui.Map->Hide();

  battle.Hud.Tile("Map", {"Map", "Карта", "Mapa", "Karte", "Kartta"}, icons::kMap, Docked(kMenuDock, 1))
      .Click(&GameMainUI::MapButtonClick)
      .Key("m");
  const Piece panel = battle.Hud.Group("MapUI").Hidden();
  ui.MapUI = panel;
  ShowWhile(battle.Veils.Self(), [panel] { return !panel->IsShown(); });
  ui.MapText = panel.Heading({}, In(kStatusDock, {300, 44}, 50));
  ui.MapZoomInButton =
      panel.Tile("ZoomIn", {"Closer", "Ближе", "Acercar", "Näher", "Lähemmäs"}, icons::kZoomIn, Docked(kNearDock, -20))
          .Click(&GameMainUI::MapZoomIn);
  ui.MapZoomOutButton =
      panel
          .Tile("ZoomOut", {"Wider", "Дальше", "Alejar", "Weiter", "Kauemmas"}, icons::kZoomOut, Docked(kNearDock, -19))
          .Click(&GameMainUI::MapZoomOut);
}

void AddMenu(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  battle.Hud.Tile("Menu", {"Menu", "Меню", "Menú", "Menü", "Valikko"}, icons::kMenu, Docked(kMenuDock))
      .Click(&GameMainUI::MenuButtonClick)
      .Key("escape");
  const Piece page = battle.Hud
                         .Page("MenuUI",
                               {"The battle goes on", "Бой продолжается", "La batalla sigue",
                                "Die Schlacht geht weiter", "Taistelu jatkuu"},
                               {560, 430})
                         .Hidden()
                         .Back(&GameMainUI::MenuButtonClick);
  ui.MenuUI = page;
  ui.StatsButton =
      page.Button("Stats", {"Service record", "Послужной список", "Hoja de servicios", "Dienstakte", "Palvelustiedot"},
                  icons::kStats, kMenuButton)
          .Click(&GameMainUI::StatsButtonClick);
  page.Button(
          "Respawn",
          {"To the field hospital", "В госпиталь", "Al hospital de campaña", "Ins Feldlazarett", "Kenttäsairaalaan"},
          icons::kHealth, kMenuButton)
      .Click(&GameMainUI::RespawnPlayer)
      .Hides(page);
  page.Button("QuitToMenu",
              {"Save and quit", "Сохранить и выйти", "Guardar y salir", "Speichern und beenden", "Tallenna ja lopeta"},
              icons::kExit, kMenuButton)
      .Click(&GameMainUI::QuitToMenuButtonClick)
      .Hides(page);
}

void AddServiceRecord(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  const Piece page =
      battle.Hud
          .Page("StatsUI", {"Service record", "Послужной список", "Hoja de servicios", "Dienstakte", "Palvelustiedot"},
                {900, 620})
          .Unstacked()
          .Hidden()
          .Back(&GameMainUI::StatsBackButton);
  ui.StatsUI = page;
  ui.StatsText = page.Paragraph("Deeds", {}, At(kTopLeft, {560, 190}, {8, 8}), 27);
  ui.SkillsButton = page.Button("Skills", {"Skills", "Навыки", "Habilidades", "Fähigkeiten", "Taidot"}, icons::kStar,
                                At(kTopRight, {220, kTouch}, {0, 8}))
                        .Click(&GameMainUI::SkillsButtonClick);
  const Piece skills = page.Paper("SkillsUI", Inset(0, 210, 0, 6));
  ui.SkillsUI = skills;
  ui.StatsSkills = skills.Typed("SkillList", {}, Inset(24), 20);
}

}  // namespace

void AddBattleMenus(const Battle& battle) {
  AddMap(battle);
  AddMenu(battle);
  AddServiceRecord(battle);
  const Piece fade = battle.Pages.Block("Fade", kBlack.WithAlpha(0)).Hidden();
  fade->Add<FadeBlack>().FadeToBlack = true;
  battle.Ui.FadeToBlack = fade;
}

}  // namespace motti
