// The HUD's displays, menus and map. The buttons for what is in hand are in game_main_ui_weapons.cpp.
#include "shell/game_main_ui.h"

#include "campaign/map_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "player/player_tools.h"
#include "player/skill_manager.h"
#include "shell/camera_main_control.h"
#include "shell/camera_manager.h"
#include "shell/captions.h"
#include "shell/game_manager.h"
#include "shell/messages.h"
#include "shell/save_manager.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"
#include "shell/war_manager.h"
#include "vehicles/tanks/tank_ui.h"

namespace motti {
namespace {

// From is the lowest health that still belongs to the band.
struct HealthBand {
  int From;
  std::string_view English;
  std::string_view Russian;
};

// Highest band first, because the first match wins. The last row takes whatever is left, zero and
// below included, so the search in HealthUpdate finds a row for any health.
constexpr HealthBand kHealthBands[] = {
    {76, "Healthy", "здоровый"},
    {51, "Lightly Injured", "Слегка ранен"},
    {26, "Wounded", "раненый"},
    {11, "Badly Wounded", "Тяжело ранен"},
    {1, "Critically Wounded", "Тяжело ранен"},
    {std::numeric_limits<int>::min(), "Unconscious", "Без сознания"},
};

// By branch, less one: the Finnish and the Soviet name in English, and then in Russian.
constexpr std::array<std::array<std::string_view, 4>, 5> kBranchNames{{
    {"Axis Infantry", "Soviet Infantry", "Финская пехота", "Советская пехота"},
    {"Axis Engineer", "Soviet Engineer", "Финский инженер", "Советский инженер"},
    {"Axis Artillery", "Soviet Artillery", "Финская артиллерия", "Советская артиллерия"},
    {"Axis Airforce", "Soviet Airforce", "Финская авиация", "Советская авиация"},
    {"Axis Sniper", "Soviet Sniper", "Финский снайпер", "Советский снайпер"},
}};

// Half the height of the map view, in metres.
constexpr float kNearestMap = 300;
// ZoomMap hides the button for zooming out from here on.
constexpr float kWidestMap = 1200;

}  // namespace

// A health of 50 fails 76 and 51 and matches 26, so it reads "Wounded". The label changes only
// when this is called, so whoever changes the health must call it.
void GameMainUI::HealthUpdate() {
  const int health = PlayerStats::Instance->Health;
  const HealthBand& band = *std::ranges::find_if(kHealthBands, [=](const auto& row) { return health >= row.From; });
  Health->SetText(InPlayerLanguage(band.English, band.Russian));
}

void GameMainUI::DelayRedDmgStop() { CallAfter<&GameMainUI::RedDmgStop>(0.5f); }

void GameMainUI::RedDmgStop() { RedDmgSplatter->Hide(); }

// The panel is toggled first, so the test below sees its new state. The figures are written on
// opening and don't follow the game while the panel stays open.
void GameMainUI::StatsButtonClick() {
  StatsUI->SetShown(!StatsUI->IsShown());
  if (!StatsUI->IsShown()) return;
  MenuUI->Hide();
  StatsUpdate();
}

void GameMainUI::StatsBackButton() { StatsUI->Hide(); }

// The menu and the statistics take turns: opening one hides the other, while closing one leaves
// the other hidden.
void GameMainUI::MenuButtonClick() {
  MenuUI->SetShown(!MenuUI->IsShown());
  if (MenuUI->IsShown()) StatsUI->Hide();
}

void GameMainUI::SkillsButtonClick() { SkillsUI->SetShown(!SkillsUI->IsShown()); }

// Both save calls are made before the scene change is scheduled, which follows a second later.
void GameMainUI::QuitToMenuButtonClick() {
  SaveManager::Instance->SaveGame();
  SaveManager::Instance->SaveToDisk();
  CallAfter<&GameMainUI::QuitGame>(1);
}

void GameMainUI::QuitGame() { LoadScene("StartMenu"); }

// Takes the player's health to zero and leaves what follows from that to PlayerStats. The sound
// list needs at least one entry.
void GameMainUI::RespawnPlayer() {
  PlayerStats::Instance->Health = 0;
  PlayerStats::Instance->HealthUpdate();
  SoundSources2D::Instance->PlaySound(SoundClips::Instance->PlayerWoundedSounds[0], 0.8f);
}

void GameMainUI::MapButtonClick() { MapUI->IsShown() ? CloseMap() : OpenMap(); }

void GameMainUI::MapZoomIn() { ZoomMap(-100); }

void GameMainUI::MapZoomOut() { ZoomMap(100); }

// Ends any aiming before the map takes over the view, so that no sight or narrowed view is left
// behind it. CloseMap brings the cameras back but does not resume the aiming.
void GameMainUI::OpenMap() {
  PlayerMotor& player = *PlayerMotor::Instance;
  const CameraManager& cameras = *CameraManager::Instance;
  if (player.DrivingTank && TankUI::Instance->TankSight->IsShown()) TankUI::Instance->CannonSightOnOff();
  if (player.UsingCannon && ArtillerySightTex->IsShown()) CannonSightUse();
  if (const Tool tool = PlayerTools::Instance->ActiveTool; tool == Tool::kRifle || tool == Tool::kBinoculars) {
    // Both cameras get the same field of view, so that they stay matched.
    player.HeadCamera->FieldOfView = player.CloudCam->FieldOfView = 60;
    player.CloudCam->Self().Hide();
    // Aiming may have set the longer binocular distance, so the plain one is put back.
    cameras.CameraMain->FarClip = CameraMainControl::Instance->FarClipPlane;
    player.Aiming = false;
    player.AimCorrecting = true;
  }
  Map->Show();
  MapUI->Show();
  // The main camera is disabled as a component, while the map camera is shown and hidden by its
  // whole object. CloseMap must undo each in the same way.
  cameras.CameraMain->Disable();
  cameras.CameraMap->Self().Show();
  MapManager::Instance->UpdateMapText();
}

// The main camera comes back in a vehicle too, beneath the vehicle's own: he needs it when he climbs out.
void GameMainUI::CloseMap() {
  const CameraManager& cameras = *CameraManager::Instance;
  Map->Hide();
  MapUI->Hide();
  PlayerMotor::Instance->CloudCam->Self().Show();
  cameras.CameraMain->Enable();
  cameras.CameraMap->Self().Hide();
}

// The size is half the height of the view, so a step of 100 changes the height shown by 200 m.
// Nothing clamps it: the zoom ends because the button for that direction disappears. From 400, one
// step in gives 300, which is no longer above kNearestMap, and the button goes.
void GameMainUI::ZoomMap(float metres) {
  float& size = CameraManager::Instance->CameraMap->OrthographicSize;
  size += metres;
  MapZoomInButton->SetShown(size > kNearestMap);
  MapZoomOutButton->SetShown(size < kWidestMap);
}

// Fills both texts of the statistics panel from the current values.
void GameMainUI::StatsUpdate() {
  const PlayerStats& stats = *PlayerStats::Instance;
  // The values go into all five patterns in the same order, so a translation must keep its
  // placeholders in that order too. The patterns are checked at run time, and one with more
  // placeholders than values throws.
  SetCaption(*StatsText,
             {"Kills: {}\nFriendly kills : {}\nAdmissions to fieldhospitals: {}\nOrders Completed: {}\n"
              "Strongholds conquered: {}",
              "Убито врагов: {}\nУбито своих: {}\nПопаданий в госпиталь: {}\nПриказов выполнено: {}\n"
              "Опорных пунктов взято: {}",
              "Bajas causadas: {}\nBajas propias causadas: {}\nIngresos en el hospital: {}\nÓrdenes cumplidas: {}\n"
              "Plazas conquistadas: {}",
              "Abschüsse: {}\nEigene getroffen: {}\nIm Lazarett: {}\nBefehle ausgeführt: {}\nStützpunkte erobert: {}",
              "Kaatoja: {}\nOmia ammuttu: {}\nKenttäsairaalassa: {}\nKäskyjä täytetty: {}\nTukikohtia valloitettu: {}"},
             stats.Kills, stats.FriendlyKills, stats.Deaths, stats.OrdersCompleted, stats.StrongholdsConquered);
  const SkillManager& skill = *SkillManager::Instance;
  // There are 21 values for 21 placeholders in each language. Some fields appear under other
  // words: Musket as the rifle, Revolver as the pistol and Saber as the knife.
  SetCaption(*StatsSkills,
             {"Reputation: {}, Patriotism: {}, Leadership: {}\n\nRifle: {}, Pistol: {}, Reload: {}, Aim: {}\n"
              "Artillery: {}, Knife: {}, Sharpshooter: {}\nLocomotive: {}, Carpentry: {}, Metallurgy: {}\n"
              "HorseControl: {}, Driving: {}, Tank Warfare: {}, Mechanic: {}\n"
              "Engineering: {}, Flying: {}, Air Combat: {}, Ground Attack: {}",
              "Репутация: {}, Патриотизм: {}, Командование: {}\n\nВинтовка: {}, Пистолет: {}, Перезарядка: {}, "
              "Прицел: {}\nАртиллерия: {}, Нож: {}, Снайпер: {}\nПаровоз: {}, Плотник: {}, Металлург: {}\n"
              "Верховая езда: {}, Вождение: {}, Танковый бой: {}, Механик: {}\n"
              "Инженер: {}, Полёты: {}, Воздушный бой: {}, Штурмовка: {}",
              "Reputación: {}, Patriotismo: {}, Mando: {}\n\nFusil: {}, Pistola: {}, Recarga: {}, Puntería: {}\n"
              "Artillería: {}, Cuchillo: {}, Tirador: {}\nLocomotora: {}, Carpintería: {}, Metalurgia: {}\n"
              "Equitación: {}, Conducción: {}, Guerra de tanques: {}, Mecánica: {}\n"
              "Ingeniería: {}, Vuelo: {}, Combate aéreo: {}, Ataque a tierra: {}",
              "Ansehen: {}, Patriotismus: {}, Führung: {}\n\nGewehr: {}, Pistole: {}, Nachladen: {}, Zielen: {}\n"
              "Artillerie: {}, Messer: {}, Scharfschütze: {}\nLokomotive: {}, Zimmerei: {}, Metallurgie: {}\n"
              "Reiten: {}, Fahren: {}, Panzerkampf: {}, Mechanik: {}\n"
              "Pioniere: {}, Fliegen: {}, Luftkampf: {}, Bodenangriff: {}",
              "Maine: {}, Isänmaallisuus: {}, Johtajuus: {}\n\nKivääri: {}, Pistooli: {}, Lataus: {}, Tähtäys: {}\n"
              "Tykistö: {}, Puukko: {}, Tarkka-ammunta: {}\nVeturi: {}, Puusepäntyö: {}, Metallityö: {}\n"
              "Ratsastus: {}, Ajo: {}, Panssarisota: {}, Mekaanikko: {}\n"
              "Pioneerityö: {}, Lentäminen: {}, Ilmataistelu: {}, Maataistelu: {}"},
             skill.Reputation, skill.Patriotism, skill.Leadership, skill.Musket, skill.Revolver, skill.Reload,
             skill.Aim, skill.Artillery, skill.Saber, skill.Sharpshooter, skill.Locomotive, skill.Carpentry,
             skill.Metallurgy, skill.HorseControl, skill.Driving, skill.TankWarfare, skill.Mechanic, skill.Engineering,
             skill.Flying, skill.AirCombat, skill.GroundAttack);
}

// Writes the branch in the player's language and adds the difficulty, which stays in English. A
// mode other than the three below adds nothing.
void GameMainUI::UpdateArmyBranchText() {
  const GameManager& game = *GameManager::Instance;
  std::string label = ArmyBranch->GetText();
  // Branches count from 1 and the table from 0. A number outside the table keeps the text that the
  // label already has.
  if (const int branch = static_cast<int>(game.ArmyBranchType); branch >= 1 && branch <= std::ssize(kBranchNames)) {
    const auto& names = kBranchNames[branch - 1];
    // UnionFaction picks the column, 0 for the Finnish name and 1 for the Soviet, and the Russian
    // names stand two further on. Branch 2 with UnionFaction 1 gives "Soviet Engineer" from column
    // 1 and its Russian form from column 3.
    label = InPlayerLanguage(names[game.UnionFaction], names[2 + game.UnionFaction]);
  }
  if (game.Mode == Difficulty::kEasy) label += " (EASY)";
  if (game.Mode == Difficulty::kHard) label += " (Hard)";
  if (game.Mode == Difficulty::kElite) label += " (Elite!)";
  ArmyBranch->SetText(label);
}

// In the air war the men on the ground are of no account.
void GameMainUI::DelayDisableUnitCount() {
  // Hides the whole object, since Frame goes on writing the text each time.
  if (WarManager::Instance->ActiveSector == sectors::kAirWar) Dollars->Self().Hide();
}

void GameMainUI::Started() {
  HealthUpdate();
  HandgrenadeReady();
  UpdateArmyBranchText();
  // The sector is looked at once, half a second into the battle; a later change of sector does not
  // bring the count back or hide it.
  CallAfter<&GameMainUI::DelayDisableUnitCount>(0.5f);
}

// Rank, experience and unit counts are read afresh each frame, so nothing has to announce a change
// to them. Health and branch are not, and need their own update calls.
void GameMainUI::Frame() {
  const SkillManager& career = *SkillManager::Instance;
  Rank->SetText(career.RankName);
  // The number is formatted once, beforehand, so that all five wordings show the same text.
  SetCaption(*Xp, {"Xp: {}", "Опыт: {}", "Exp: {}", "EP: {}", "Kok.: {}"}, FormatNumber(career.Xp, "0"));

  const WarManager& war = *WarManager::Instance;
  // Without an active sector there are no forces to look up, so a placeholder is shown. Otherwise
  // the Confederate count stands first and the Union count second.
  Dollars->SetText(war.ActiveSector == sectors::kNone
                       ? "XX / XX"
                       : fmt::format("{}/{}", WarManager::In(war.ConfederateSectorForces, war.ActiveSector),
                                     WarManager::In(war.UnionSectorForces, war.ActiveSector)));
}

}  // namespace motti
