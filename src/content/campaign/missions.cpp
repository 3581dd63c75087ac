// The ten missions of a campaign, from the border to the last line. The generals are invented.
#include "campaign/mission_manager.h"
#include "content/campaign/campaign.h"
#include "content/campaign/panels.h"
#include "content/scenes/battle.h"
#include "shell/game_manager.h"
#include "shell/quick_text_ui.h"

namespace motti {
namespace {

using namespace theme;
using enum TerrainType;

struct MissionRow {
  Words Region;
  Words Date;
  TerrainType Ground;
  Vec3 WaterHillsTrees;
  // Soldiers, guns, tanks, vehicles, airplanes.
  MissionForces Own;
  MissionForces Enemy;
  Words FinnishBriefing;
  Words SovietBriefing;
};

// The fixed maps take their season from the first row, which must therefore be snow.
// clang-format off
const MissionRow kMissions[] = {
    {{"Rautu", "Рауту"}, {"November 1939", "ноябрь 1939"}, kSnow, {1, 1, 3}, {70, 2, 0, 1, 2}, {70, 1, 0, 1, 0},
     {"They have crossed the border: throw them back.", "Враг перешёл границу: отбросьте его."},
     {"Cross the border and take the forest posts.", "Перейдите границу и возьмите лесные заставы."}},
    {{"Kiviniemi", "Кивиниеми"}, {"December 1939", "декабрь 1939"}, kSnow, {2, 2, 2}, {76, 3, 1, 2, 2}, {76, 3, 1, 2, 0},
     {"Stop their first tanks at the crossing.", "Остановите первые танки у переправы."},
     {"Force the crossing behind the tanks.", "Форсируйте переправу вслед за танками."}},
    {{"Kollaa", "Колла"}, {"January 1940", "январь 1940"}, kSnow, {0, 3, 4}, {84, 3, 1, 2, 2}, {90, 4, 2, 2, 1},
     {"Cut their column to pieces in the deep forest.", "Рассеките их колонну в глухом лесу."},
     {"Clear the ski troops from the ridges.", "Выбейте лыжников с лесных гряд."}},
    {{"Lahde", "Ляхде"}, {"February 1940", "февраль 1940"}, kSnow, {1, 1, 1}, {90, 6, 3, 2, 3}, {100, 7, 4, 3, 2},
     {"Hold the open ground under their guns.", "Удержите открытое поле под огнём."},
     {"Break the main line with every gun we have.", "Прорвите главную линию всеми орудиями."}},
    {{"Sortavala", "Сортавала"}, {"August 1941", "август 1941"}, kGrassland, {2, 0, 2}, {96, 4, 3, 3, 3}, {105, 5, 4, 3, 3},
     {"Win back the lake country.", "Верните озёрный край."},
     {"Hold the necks of land between the lakes.", "Удержите перешейки между озёрами."}},
    {{"Olonets", "Олонец"}, {"September 1941", "сентябрь 1941"}, kSteppe, {0, 1, 0}, {100, 4, 7, 4, 3}, {110, 5, 8, 4, 3},
     {"Meet their armour on the open plain.", "Встретьте их танки на равнине."},
     {"Counter-attack across the plain with the armour.", "Контратакуйте танками через равнину."}},
    {{"Karhumaki", "Медвежьегорск"}, {"December 1941", "декабрь 1941"}, kSnow, {0, 4, 3}, {110, 6, 4, 3, 4}, {120, 7, 5, 4, 4},
     {"Take the heights before the frost takes us.", "Возьмите высоты, пока не взял мороз."},
     {"Not one step back from the heights.", "Ни шагу назад с этих высот."}},
    {{"Svir", "Свирь"}, {"April 1942", "апрель 1942"}, kSteppe, {3, 1, 2}, {120, 7, 5, 4, 5}, {130, 8, 7, 4, 5},
     {"Hold the bridgehead through the thaw.", "Удержите плацдарм в распутицу."},
     {"Crush the bridgehead before the roads dry.", "Сомните плацдарм, пока не просохли дороги."}},
    {{"Kuuterselka", "Кутерселькя"}, {"June 1944", "июнь 1944"}, kGrassland, {1, 3, 2}, {130, 8, 7, 5, 6}, {145, 10, 9, 5, 7},
     {"Close the breach with the last reserves.", "Закройте прорыв последними резервами."},
     {"Widen the breach and give them no rest.", "Расширьте прорыв и не дайте им передышки."}},
    {{"Ihantala", "Ихантала"}, {"July 1944", "июль 1944"}, kGrassland, {1, 2, 3}, {140, 10, 9, 5, 7}, {155, 12, 11, 6, 8},
     {"There is no line behind this one.", "За этим рубежом другого нет."},
     {"One more blow ends the war.", "Ещё один удар, и войне конец."}},
};
// clang-format on

std::string Read(const Words& words) {
  return std::string(GameManager::Instance->IsRussian() ? words.Russian : words.English);
}

Mission MissionOf(const MissionRow& row) {
  return {.Region = Read(row.Region),
          .Date = Read(row.Date),
          .SandboxTerrainWater = row.WaterHillsTrees.x,
          .SandboxTerrainHills = row.WaterHillsTrees.y,
          .SandboxTerrainTrees = row.WaterHillsTrees.z,
          .AsFinnish = {row.Own, row.Enemy, Read(row.FinnishBriefing), "Aarne Kuusivaara"},
          .AsSoviet = {row.Enemy, row.Own, Read(row.SovietBriefing), "Matvei Zorenkov"}};
}

}  // namespace

List<TerrainType> MissionTerrainTypes() {
  List<TerrainType> types;
  for (const MissionRow& row : kMissions) types.Add(row.Ground);
  return types;
}

void AddMissions(const Battle& battle) {
  MissionManager& manager = battle.Managers.Add<MissionManager>();
  for (const MissionRow& row : kMissions) manager.Missions.Add(MissionOf(row));

  // It blocks nothing: the battle has already begun behind it. It takes the headline's place, under the readouts and
  // above the middle of the screen, and the headline waits for it.
  const Piece briefing = battle.Pages.Paper("Briefing", At(kTop, {560, 104}, {0, kHeadlineTop}));
  briefing.As<Widget>().BlocksPresses = false;
  manager.MissionManagerUI = briefing;
  battle.Managers.Get<QuickTextUI>()->Notice = briefing;
  manager.MissionRegionMonthYear = briefing.Typed("Region", {}, Band(26, 8, 22), 22);
  briefing.Block("Rule", kPaperInk, Band(2, 38, 22));
  manager.MissionText = briefing.Typed("Orders", {}, Inset(22, 44, 22, 6), 17);
}

}  // namespace motti
