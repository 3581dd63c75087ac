/*
 * Builds the player's map, the menu, the service record and the black fade once, as the battle is
 * set up. Each step makes its widgets hidden, hands references to them to GameMainUI, and binds
 * the presses to that class's methods, which do the work afterwards. What must follow the game's
 * state from then on is left to conditions given to ShowWhile and LitWhile, and to the arrow's own
 * Frame. CameraManager::Instance must exist before this runs, because the map camera is stored in
 * it.
 */
#include "content/shell/battle_menus.h"

#include "campaign/radio_manager.h"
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
// A share of the panels' own opacity, not an alpha: 0.7 of kPanel's 0.72 gives about 0.5.
constexpr float kMessagePlate = 0.7f;

// For a map 1,000 m high.
const Model kPlayersArrow{"PlayersArrow", [](Kit& kit) {
                            // The larger black copy is a rim for the amber one. It lies lower, at
                            // -10.8 against -8, so that from above the amber covers its middle;
                            // its tip reaches 29.7 against 22. The points give one half of the
                            // arrow, and the mirroring adds the other.
                            for (const auto& [colour, size] : {std::pair{kBlack, 1.35f}, {kAmber, 1.0f}}) {
                              kit.Grain(0)
                                  .At(kUp * (-8 * size))
                                  .Scaled(size)
                                  .Mirrored()
                                  .Face(colour, {{0, 0, 22}, {14, 0, -16}, {0, 0, -7}}, kUp);
                            }
                          }};

// Points the way that the player looks, and keeps a readable size as the marks do.
class Arrow final : public Component {
  // The heading comes from the main camera, not the map's, and only its y angle is used, so
  // looking up or down leaves the arrow flat. The fixed height keeps the relief under the player
  // from moving it.
  void Frame() override {
    const CameraManager& cameras = *CameraManager::Instance;
    Self().SetRotation(FromHeading(cameras.CameraMain->Self().Angles().y));
    Self().SetPosition(AtHeight(PlayerMotor::Instance->PlayerPos, 900));
    Self().SetLocalScale(Vec3(CameraMapControl::MarkScale(cameras.CameraMap->OrthographicSize)));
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
  // Arrow::Frame reads the zoom through this reference, so it has to be set before the arrow first
  // runs.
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
  // The open map takes the screen, with controls of its own in the corner and down the right edge, where they cover
  // the least of it.
  const Piece panel = battle.Pages.Group("MapUI").Hidden();
  // The panel hangs under Pages because the rules below hide the Hud while it is shown; as a child
  // of the Hud it would vanish with it.
  ui.MapUI = panel;
  ShowWhile(battle.Veils.Self(), [panel] { return !panel->IsShown(); });
  // This also keeps the keys apart: "m" and "escape" each belong to a tile of the Hud and to one
  // of this panel, and only one of the two sets is shown at a time.
  ShowWhile(battle.Hud.Self(), [panel] { return !panel->IsShown(); });
  panel
      .Tile("CloseMap", {"Back", "Назад", "Volver", "Zurück", "Takaisin"}, icons::kBack,
            At(kTopLeft, {kTouch, kTouch}, {12, 12}))
      .Click(&GameMainUI::MapButtonClick)
      .Key("escape");
  // Set 12 + 76 + 5 = 93 in from the right, which is where the Hud's own map tile stands as second
  // in the menu dock, so the same spot opens and closes the map. The condition is constant because
  // the tile is only seen while the map is open.
  ToggleTile(panel, "Map", {"Map", "Карта", "Mapa", "Karte", "Kartta"}, kClose, icons::kMap,
             At(kTopRight, {kTouch, kTouch}, {12 + kTouch + kMenuDock.Order.Gap, 12}), [] { return true; })
      .Click(&GameMainUI::MapButtonClick)
      .Key("m");
  ui.MapText = panel.Heading({}, In(kStatusDock, {300, 44})).Plated(kMessagePlate);
  // Without this an empty plate would stay on the map whenever there is no message.
  ShowWhile(ui.MapText->Self(), [text = Ref<Text>(ui.MapText)] { return !text->GetText().empty(); });
  ShowWhile(
      panel
          .Readout("BarrageHint",
                   {"Tap an enemy base to shell it", "Нажмите на базу врага для обстрела",
                    "Toca una base enemiga para bombardearla", "Tippe auf eine feindliche Basis, um sie zu beschießen",
                    "Napauta vihollisen tukikohtaa tulittaaksesi sitä"},
                   In(kStatusDock, {520, 40}, 1))
          .Self(),
      [] { return RadioManager::Instance->SelectBarrageTarget; });
  // The offsets of 44 either way put the two zoom tiles 88 apart, which leaves 12 between them at
  // 76 each.
  ui.MapZoomInButton = panel
                           .Tile("ZoomIn", {"Closer", "Ближе", "Acercar", "Näher", "Lähemmäs"}, icons::kZoomIn,
                                 At(kMiddleRight, {kTouch, kTouch}, {12, -44}))
                           .Click(&GameMainUI::MapZoomIn);
  ui.MapZoomOutButton = panel
                            .Tile("ZoomOut", {"Wider", "Дальше", "Alejar", "Weiter", "Kauemmas"}, icons::kZoomOut,
                                  At(kMiddleRight, {kTouch, kTouch}, {12, 44}))
                            .Click(&GameMainUI::MapZoomOut);
}

void AddMenu(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  battle.Hud.Tile("Menu", {"Menu", "Меню", "Menú", "Menü", "Valikko"}, icons::kMenu, Docked(kMenuDock))
      .Click(&GameMainUI::MenuButtonClick)
      .Key("escape");
  // The body is 512 by 306. Two buttons of 420 can't share a line, so they stack: three take 3 *
  // 76 + 2 * 8 = 244. A fourth would need 328, and a taller page.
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
  // Unstacked, since the children carry places of their own in a body of 852 by 496. The deeds end
  // 568 from the left and the button begins at 632, so they don't meet.
  const Piece page =
      battle.Hud
          .Page("StatsUI", {"Service record", "Послужной список", "Hoja de servicios", "Dienstakte", "Palvelustiedot"},
                {900, 620})
          .Unstacked()
          .Hidden()
          .Back(&GameMainUI::StatsBackButton);
  ui.StatsUI = page;
  ui.StatsText = page.Paragraph("Deeds", {}, At(kTopLeft, {560, 190}, {8, 8}), 27);
  constexpr Words kSkills{"Skills", "Навыки", "Habilidades", "Fähigkeiten", "Taidot"};
  ui.SkillsButton = page.Button("Skills", kSkills, icons::kStar, At(kTopRight, {220, kTouch}, {0, 8}))
                        .Click(&GameMainUI::SkillsButtonClick);
  // The record opens on his deeds; the button shows his skills beneath them.
  const Piece skills = page.Paper("SkillsUI", Inset(0, 210, 0, 6)).Hidden();
  ui.SkillsUI = skills;
  // The caption follows whether the paper is shown, not a count of clicks, so it stays right
  // however the paper gets hidden.
  LitWhile(*ui.SkillsButton, kSkills,
           {"Hide skills", "Скрыть навыки", "Ocultar habilidades", "Fähigkeiten aus", "Piilota taidot"},
           [skills] { return skills->IsShown(); });
  ui.StatsSkills = skills.Typed("SkillList", {}, Inset(24), 20);
}

}  // namespace

void AddBattleMenus(const Battle& battle) {
  AddMap(battle);
  AddMenu(battle);
  AddServiceRecord(battle);
  // Added to Pages after the map's panel, so that it covers the map too. It starts clear as well
  // as hidden, so showing it does not black out the screen at once.
  const Piece fade = battle.Pages.Block("Fade", kBlack.WithAlpha(0)).Hidden();
  fade->Add<FadeBlack>().FadeToBlack = true;
  battle.Ui.FadeToBlack = fade;
}

}  // namespace motti
