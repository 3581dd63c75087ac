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

// One mission in all five languages, with its forces seen from the Finnish side. MissionOf turns a
// row into a Mission in the chosen language, and both public functions walk the whole table, so a
// new mission is one new row, put in its turn.
struct MissionRow {
  // Place names are given in each language's own form, so the columns may differ: Olonets is Aunus
  // in Finnish, and Svir is Syväri.
  Words Region;
  // Plain words for the player. Nothing here calculates with the date, and the order of the
  // missions comes from the order of the rows.
  Words Date;
  // MissionOf does not copy this. It leaves through MissionTerrainTypes, whose entry i belongs to
  // row i.
  TerrainType Ground;
  // Three amounts in the order x water, y hills, z trees. Kollaa's {0, 3, 4} therefore means no
  // water, 3 for hills and 4 for trees. A slip in the order still compiles, since all three are
  // plain numbers.
  Vec3 WaterHillsTrees;
  // Soldiers, guns, tanks, vehicles, airplanes.
  MissionForces Own;
  // The enemy of the Finnish player, which makes it the Soviet player's own force. Its soldiers
  // are never fewer than those in Own: 70 against 70 in the first row, 155 against 140 in the
  // last.
  MissionForces Enemy;
  // The two briefings tell the same fight from opposite ends, so a change to a row's forces or
  // ground may call for new wording in both.
  Words FinnishBriefing;
  Words SovietBriefing;
};

// The fixed maps take their season from the first row, which must therefore be snow.
// clang-format off
const MissionRow kMissions[] = {
    {{"Rautu", "Рауту", "Rautu", "Rautu", "Rautu"}, {"November 1939", "ноябрь 1939", "noviembre de 1939", "November 1939", "marraskuu 1939"}, kSnow, {1, 1, 3}, {70, 2, 0, 1, 2}, {70, 1, 0, 1, 0},
     {"They have crossed the border: throw them back.", "Враг перешёл границу: отбросьте его.", "Han cruzado la frontera: echadlos atrás.", "Sie haben die Grenze überschritten: werft sie zurück.", "He ovat ylittäneet rajan: lyökää heidät takaisin."},
     {"Cross the border and take the forest posts.", "Перейдите границу и возьмите лесные заставы.", "Cruzad la frontera y tomad los puestos del bosque.", "Überschreitet die Grenze und nehmt die Waldposten.", "Ylittäkää raja ja valloittakaa metsävartiot."}},
    {{"Kiviniemi", "Кивиниеми", "Kiviniemi", "Kiviniemi", "Kiviniemi"}, {"December 1939", "декабрь 1939", "diciembre de 1939", "Dezember 1939", "joulukuu 1939"}, kSnow, {2, 2, 2}, {76, 3, 1, 2, 2}, {76, 3, 1, 2, 0},
     {"Stop their first tanks at the crossing.", "Остановите первые танки у переправы.", "Detened sus primeros tanques en el paso.", "Haltet ihre ersten Panzer am Übergang auf.", "Pysäyttäkää heidän ensimmäiset panssarinsa ylityspaikalla."},
     {"Force the crossing behind the tanks.", "Форсируйте переправу вслед за танками.", "Forzad el paso tras los tanques.", "Erzwingt den Übergang hinter den Panzern.", "Murtautukaa ylityspaikan yli panssarien perässä."}},
    {{"Kollaa", "Колла", "Kollaa", "Kollaa", "Kollaa"}, {"January 1940", "январь 1940", "enero de 1940", "Januar 1940", "tammikuu 1940"}, kSnow, {0, 3, 4}, {84, 3, 1, 2, 2}, {90, 4, 2, 2, 1},
     {"Cut their column to pieces in the deep forest.", "Рассеките их колонну в глухом лесу.", "Haced pedazos su columna en el bosque profundo.", "Zerschlagt ihre Kolonne im tiefen Wald.", "Pilkkokaa heidän kolonnansa syvässä metsässä."},
     {"Clear the ski troops from the ridges.", "Выбейте лыжников с лесных гряд.", "Expulsad a los esquiadores de las lomas.", "Vertreibt die Skitruppen von den Höhenzügen.", "Karkottakaa hiihtojoukot harjuilta."}},
    {{"Lahde", "Ляхде", "Lähde", "Lähde", "Lähde"}, {"February 1940", "февраль 1940", "febrero de 1940", "Februar 1940", "helmikuu 1940"}, kSnow, {1, 1, 1}, {90, 6, 3, 2, 3}, {100, 7, 4, 3, 2},
     {"Hold the open ground under their guns.", "Удержите открытое поле под огнём.", "Mantened el campo abierto bajo sus cañones.", "Haltet das offene Feld unter ihren Geschützen.", "Pitäkää avoin maasto heidän tykkiensä alla."},
     {"Break the main line with every gun we have.", "Прорвите главную линию всеми орудиями.", "Romped la línea principal con todos nuestros cañones.", "Durchbrecht die Hauptlinie mit allen Geschützen.", "Murtakaa päälinja kaikilla tykeillämme."}},
    {{"Sortavala", "Сортавала", "Sortavala", "Sortavala", "Sortavala"}, {"August 1941", "август 1941", "agosto de 1941", "August 1941", "elokuu 1941"}, kGrassland, {2, 0, 2}, {96, 4, 3, 3, 3}, {105, 5, 4, 3, 3},
     {"Win back the lake country.", "Верните озёрный край.", "Recuperad la región de los lagos.", "Erobert das Seenland zurück.", "Valloittakaa järviseutu takaisin."},
     {"Hold the necks of land between the lakes.", "Удержите перешейки между озёрами.", "Mantened los istmos entre los lagos.", "Haltet die Landengen zwischen den Seen.", "Pitäkää järvien väliset kannakset."}},
    {{"Olonets", "Олонец", "Olonets", "Olonez", "Aunus"}, {"September 1941", "сентябрь 1941", "septiembre de 1941", "September 1941", "syyskuu 1941"}, kSteppe, {0, 1, 0}, {100, 4, 7, 4, 3}, {110, 5, 8, 4, 3},
     {"Meet their armour on the open plain.", "Встретьте их танки на равнине.", "Haced frente a sus blindados en la llanura.", "Stellt ihre Panzer in der offenen Ebene.", "Kohdatkaa heidän panssarinsa avoimella tasangolla."},
     {"Counter-attack across the plain with the armour.", "Контратакуйте танками через равнину.", "Contraatacad con los blindados a través de la llanura.", "Greift mit den Panzern über die Ebene an.", "Vastahyökätkää panssarein tasangon yli."}},
    {{"Karhumaki", "Медвежьегорск", "Karhumäki", "Karhumäki", "Karhumäki"}, {"December 1941", "декабрь 1941", "diciembre de 1941", "Dezember 1941", "joulukuu 1941"}, kSnow, {0, 4, 3}, {110, 6, 4, 3, 4}, {120, 7, 5, 4, 4},
     {"Take the heights before the frost takes us.", "Возьмите высоты, пока не взял мороз.", "Tomad las alturas antes de que nos tome la helada.", "Nehmt die Höhen, bevor uns der Frost nimmt.", "Valloittakaa kukkulat ennen kuin pakkanen vie meidät."},
     {"Not one step back from the heights.", "Ни шагу назад с этих высот.", "Ni un paso atrás en las alturas.", "Keinen Schritt zurück von den Höhen.", "Ei askeltakaan taaksepäin kukkuloilta."}},
    {{"Svir", "Свирь", "Svir", "Swir", "Syväri"}, {"April 1942", "апрель 1942", "abril de 1942", "April 1942", "huhtikuu 1942"}, kSteppe, {3, 1, 2}, {120, 7, 5, 4, 5}, {130, 8, 7, 4, 5},
     {"Hold the bridgehead through the thaw.", "Удержите плацдарм в распутицу.", "Mantened la cabeza de puente durante el deshielo.", "Haltet den Brückenkopf durch die Schneeschmelze.", "Pitäkää sillanpää kelirikon yli."},
     {"Crush the bridgehead before the roads dry.", "Сомните плацдарм, пока не просохли дороги.", "Aplastad la cabeza de puente antes de que se sequen los caminos.", "Zerschlagt den Brückenkopf, bevor die Wege trocknen.", "Murskatkaa sillanpää ennen kuin tiet kuivuvat."}},
    {{"Kuuterselka", "Кутерселькя", "Kuuterselkä", "Kuuterselkä", "Kuuterselkä"}, {"June 1944", "июнь 1944", "junio de 1944", "Juni 1944", "kesäkuu 1944"}, kGrassland, {1, 3, 2}, {130, 8, 7, 5, 6}, {145, 10, 9, 5, 7},
     {"Close the breach with the last reserves.", "Закройте прорыв последними резервами.", "Cerrad la brecha con las últimas reservas.", "Schließt den Durchbruch mit den letzten Reserven.", "Sulkekaa murtoaukko viimeisillä reserveillä."},
     {"Widen the breach and give them no rest.", "Расширьте прорыв и не дайте им передышки.", "Ensanchad la brecha y no les deis descanso.", "Erweitert den Durchbruch und gönnt ihnen keine Ruhe.", "Laajentakaa murtoa älkääkä antako heille lepoa."}},
    {{"Ihantala", "Ихантала", "Ihantala", "Ihantala", "Ihantala"}, {"July 1944", "июль 1944", "julio de 1944", "Juli 1944", "heinäkuu 1944"}, kGrassland, {1, 2, 3}, {140, 10, 9, 5, 7}, {155, 12, 11, 6, 8},
     {"There is no line behind this one.", "За этим рубежом другого нет.", "No hay otra línea detrás de esta.", "Hinter dieser Linie gibt es keine mehr.", "Tämän linjan takana ei ole toista."},
     {"One more blow ends the war.", "Ещё один удар, и войне конец.", "Un golpe más y termina la guerra.", "Noch ein Schlag beendet den Krieg.", "Vielä yksi isku, ja sota on ohi."}},
};
// clang-format on

Mission MissionOf(const MissionRow& row) {
  // Both sides are filled from the same pair of forces, exchanged for the Soviet player. In the
  // Kollaa row Own has 84 soldiers and Enemy 90: the Finnish player leads 84 against 90, the
  // Soviet player 90 against 84. The last value of each side is its general, the same in all
  // missions.
  return {.Region = Chosen(row.Region),
          .Date = Chosen(row.Date),
          .SandboxTerrainWater = row.WaterHillsTrees.x,
          .SandboxTerrainHills = row.WaterHillsTrees.y,
          .SandboxTerrainTrees = row.WaterHillsTrees.z,
          .AsFinnish = {row.Own, row.Enemy, Chosen(row.FinnishBriefing), "Aarne Kuusivaara"},
          .AsSoviet = {row.Enemy, row.Own, Chosen(row.SovietBriefing), "Matvei Zorenkov"}};
}

}  // namespace

// Gives one entry for each row, repeats included, so that its indices match the order in which
// AddMissions adds the missions: the first four are all snow, and index 5, Olonets, is steppe.
// Dropping the repeats would break that match. It reads just the table and needs no battle.
List<TerrainType> MissionTerrainTypes() {
  List<TerrainType> types;
  for (const MissionRow& row : kMissions) types.Add(row.Ground);
  return types;
}

void AddMissions(const Battle& battle) {
  MissionManager& manager = battle.Managers.Add<MissionManager>();
  // The language is picked here, row by row, so the missions in the list carry one wording each
  // and not the five of the table.
  for (const MissionRow& row : kMissions) manager.Missions.Add(MissionOf(row));

  // It blocks nothing: the battle has already begun behind it. It takes the headline's place, under the readouts and
  // above the middle of the screen, and the headline waits for it.
  const Piece briefing = battle.Pages.Paper("Briefing", At(kTop, {560, 104}, {0, kHeadlineTop}));
  briefing.As<Widget>().BlocksPresses = false;
  manager.MissionManagerUI = briefing;
  // QuickTextUI is dereferenced at once, so it must already be registered with the battle's
  // managers when AddMissions runs. It gets the same paper as the mission manager, which is how
  // the headline knows what to wait for.
  battle.Managers.Get<QuickTextUI>()->Notice = briefing;
  // The paper is 104 high. The region takes 8 to 34, the rule 38 to 40, and the orders the rest,
  // from 44 to 104 - 6 = 98, which leaves 54 for the longest briefing in any of the languages.
  manager.MissionRegionMonthYear = briefing.Typed("Region", {}, Band(26, 8, 22), 22);
  briefing.Block("Rule", kPaperInk, Band(2, 38, 22));
  manager.MissionText = briefing.Typed("Orders", {}, Inset(22, 44, 22, 6), 17);
}

}  // namespace motti
