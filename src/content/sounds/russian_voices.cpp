/*
 * Defines the Russian shouts, talk and mutters as Phrase objects, most of them spoken by the
 * synthesiser from the words and lengths listed here. The takes of a phrase stand in for each
 * other, since Phrase plays one or another, so each has to suit the same moment. Only the long
 * battle cry is built from foley voices, by LongUrrah. The header must stay included: a const
 * object at namespace scope is private to its file unless an extern declaration comes first.
 */
#include "content/sounds/russian_voices.h"

#include "content/sounds/foley.h"

namespace motti::clips::russian {
namespace {

// Several throats, holding the last vowel far longer than the speech synthesiser can.
Wave LongUrrah(Studio& studio) {
  constexpr foley::Vowel kOo{340, 750};
  Wave men;
  for (int man = 0; man < 3; ++man) {
    // Each man draws a pitch and a breath of his own, so the voices neither sound in unison nor
    // stop together.
    const float hertz = studio.Float(175, 250);
    const float held = studio.Float(1.1, 1.6);
    // The oo slides up to 0.85 of the man's pitch, the roll stays there, and the ah goes on from
    // 0.9, so that three cries pass for one breath. For a man at 200 Hz that is 140 to 170, then
    // 180 rising to 200.
    Wave shout = foley::Cry(studio, 0.24, {{0, hertz * 0.7}, {0.24, hertz * 0.85}}, kOo, kOo, 0.3).Level(0.6);
    Wave roll = foley::Cry(studio, 0.16, hertz * 0.85, foley::kUh, foley::kAh, 0.4).Shape(Swing(0.16, 28, 0.1, 1));
    // The times must rise. The shortest held note puts the third point at 1.1 * 0.7 = 0.77 s, well
    // past the 0.15 before it.
    const Curve pitch{{0, hertz * 0.9}, {0.15, hertz}, {held * 0.7, hertz}, {held, hertz * 0.8}};
    // The parts overlap so that no gap is heard: the oo ends at 0.24 s, the roll runs from 0.17 to
    // 0.33, and the ah starts at 0.28.
    shout.Add(roll, 0.17, 0.8).Add(foley::Cry(studio, held, pitch, foley::kAh, foley::kAh, 0.55), 0.28);
    // The first man starts at 0 and leads at full strength. The second follows by 0.04 to 0.08 s
    // and the third by 0.08 to 0.16, both at 0.55.
    men.Add(shout, man * studio.Float(0.04, 0.08), man == 0 ? 1 : 0.55);
  }
  // Level comes last, because three voices and their reverb add up to a different peak in every
  // take.
  return men.Reverb(0.6, 0.25).Trim().Level(0.5);
}

}  // namespace

using enum Phrase::Manner;

// The lengths have five decimals because they hold to the sample: a step of 0.00001 s is finer
// than one sample at 48,000 a second. New words under an old length would be cut short or trail
// off into silence.
const Phrase kEnemySpotted("RussianEnemySpotted", "ru", kShouted,
                           {{"Вижу врага!", 1.01188}, {"Противник!", 0.79560}, {"Враг впереди!", 1.24018}});
const Phrase kInfantrySpotted("RussianInfantrySpotted", "ru", kShouted,
                              {{"Пехота!", 0.69565}, {"Вижу пехоту!", 0.86834}, {"Пехота впереди!", 1.41111}});
// A take need not say what the constant is called: the second asks for cover and the third for
// cartridges.
const Phrase kReloading("RussianReloading", "ru", kShouted,
                        {{"Заряжаю!", 0.87569}, {"Прикрой!", 0.89923}, {"Патроны!", 0.68063}});
const Phrase kFinns("RussianFinns", "ru", kShouted,
                    {{"Финны!", 0.66816}, {"Там финны!", 0.95560}, {"Финны в лесу!", 0.87247}});
const Phrase kBombsEverywhere("RussianBombsEverywhere", "ru", kShouted,
                              {{"Обстрел! Ложись!", 1.61007}, {"Бомбят!", 0.64145}, {"В укрытие!", 0.96866}});
const Phrase kWatchOut("RussianWatchOut", "ru", kShouted,
                       {{"Берегись!", 0.62707}, {"Осторожно!", 0.89683}, {"Берегись, ребята!", 1.36317}});

const Phrase kOpenFire("RussianOpenFire", "ru", kShouted,
                       {{"Огонь!", 0.61456}, {"Открыть огонь!", 1.06803}, {"Стреляй!", 0.85837}});
const Phrase kAttack("RussianAttack", "ru", kShouted,
                     {{"В атаку!", 0.64522}, {"Атакуем!", 0.78367}, {"В бой!", 0.61483}});
const Phrase kCharge("RussianCharge", "ru", kShouted,
                     {{"В штыки!", 0.80757}, {"На штурм!", 0.76381}, {"Бей их!", 0.74785}});
// The ё is written out. Print often drops its dots, but the letter tells both the vowel and the
// stress.
const Phrase kOnward("RussianOnward", "ru", kShouted,
                     {{"Вперёд!", 0.74603}, {"Вперёд, ребята!", 1.58580}, {"Только вперёд!", 1.00989}});
const Phrase kGo("RussianGo", "ru", kShouted, {{"Пошли!", 0.62200}, {"Марш!", 0.72322}, {"Идём!", 0.71401}});
const Phrase kGoGoGo("RussianGoGoGo", "ru", kShouted,
                     {{"Живо, живо!", 1.38921}, {"Бегом, бегом!", 1.19016}, {"Быстрей!", 0.73469}});
const Phrase kDavaiDavai("RussianDavaiDavai", "ru", kShouted,
                         {{"Давай, давай!", 1.44503}, {"Давай, братцы!", 1.79039}, {"А ну, давай!", 1.26336}});
// The takes run from 0.87 to 2.03 s, so whatever is paced by this line can take more than twice as
// long with the third.
const Phrase kFollowMe("RussianFollowMe", "ru", kShouted,
                       {{"За мной!", 0.86653}, {"Все за мной!", 1.02127}, {"Отделение, за мной!", 2.02930}});
const Phrase kThisWay("RussianThisWay", "ru", kShouted,
                      {{"Сюда!", 0.74018}, {"Все сюда!", 1.02277}, {"Нам туда!", 1.09401}});
const Phrase kComeOn("RussianComeOn", "ru", kShouted,
                     {{"Ну же!", 0.83973}, {"Не отставать!", 0.99342}, {"Шевелись!", 0.70508}});
const Phrase kStay("RussianStay", "ru", kShouted, {{"Стой!", 0.62939}, {"Стоять!", 0.72213}, {"На месте!", 0.75179}});
const Phrase kStayHere("RussianStayHere", "ru", kSpoken,
                       {{"Стойте здесь.", 0.92780}, {"Держать позицию.", 1.16349}, {"Остаёмся тут.", 0.93746}});
const Phrase kWait("RussianWait", "ru", kSpoken,
                   {{"Ждите.", 0.46757}, {"Погоди.", 0.65224}, {"Ждать приказа.", 1.14077}});
// The manner is set for the whole phrase and not by punctuation: the first take is spoken, for all
// its exclamation mark.
const Phrase kAtEase("RussianAtEase", "ru", kSpoken,
                     {{"Вольно!", 0.52694}, {"Вольно, бойцы.", 1.20789}, {"Привал.", 0.66263}});

const Phrase kYes("RussianYes", "ru", kSpoken, {{"Да.", 0.39714}, {"Есть.", 0.47592}, {"Иду.", 0.52027}});
const Phrase kYesSir("RussianYesSir", "ru", kSpoken,
                     {{"Так точно!", 0.92000}, {"Слушаюсь!", 0.68408}, {"Есть, командир!", 1.22889}});
const Phrase kNo("RussianNo", "ru", kShouted, {{"Нет, нет!", 1.13655}, {"Не надо!", 0.74621}, {"Нет!", 0.46395}});
const Phrase kOkay("RussianOkay", "ru", kSpoken, {{"Ладно.", 0.61973}, {"Хорошо.", 0.67791}, {"Добро.", 0.57914}});
const Phrase kAffirmative("RussianAffirmative", "ru", kSpoken,
                          {{"Понял.", 0.52590}, {"Будет сделано.", 0.93079}, {"Ясно.", 0.60925}});
const Phrase kHmm("RussianHmm", "ru", kMuttered, {{"Ну, ну.", 1.13043}, {"Эх.", 0.39302}, {"Ну да.", 0.65211}});
const Phrase kCheer("RussianCheer", "ru", kShouted,
                    {{"Победа!", 0.69605}, {"Молодцы!", 0.75166}, {"Ура, ура!", 1.34989}});
// No lengths are listed, as the recipe decides them: a single voice lasts from 0.28 + 1.1 = 1.38 s
// to 1.88 s, before the reverb.
const Phrase kUrrah("RussianUrrah", 3, LongUrrah);
const Phrase kForTheMotherland("RussianForTheMotherland", "ru", kShouted,
                               {{"За Родину!", 0.96313}, {"За Родину, вперёд!", 1.70503}, {"За Россию!", 0.85642}});
const Phrase kTired("RussianTired", "ru", kMuttered,
                    {{"Я устал.", 0.67261}, {"Ноги не идут.", 0.92834}, {"Сил нет.", 0.60649}});
const Phrase kWhereAreWe("RussianWhereAreWe", "ru", kMuttered,
                         {{"Где мы?", 0.73170}, {"Куда мы зашли?", 1.11134}, {"Кругом один лес.", 1.22181}});
const Phrase kSausages("RussianSausages", "ru", kMuttered,
                       {{"Колбасой пахнет.", 1.11438}, {"Чую колбасу.", 1.01429}, {"Где-то кухня.", 1.13156}});

// The list may be of any length. A take added at its end leaves the numbers, and so the names, of
// the others as they are.
const Phrase kIdle("RussianIdle", "ru", kMuttered,
                   {{"Ну и мороз.", 0.71596},
                    {"Есть хочется.", 1.06635},
                    {"Тихо как.", 0.70444},
                    {"Закурить бы.", 0.89388},
                    {"Скорей бы домой.", 1.17451},
                    {"Руки замёрзли.", 1.36304}});
const Phrase kMarching(
    "RussianMarching", "ru", kSpoken,
    {{"Идём за вами.", 1.17007}, {"Далеко ещё?", 0.86902}, {"Шире шаг.", 0.81120}, {"Снег по колено.", 1.10458}});
const Phrase kWaiting("RussianWaiting", "ru", kSpoken,
                      {{"Что теперь?", 0.77732}, {"Мы готовы.", 0.82812}, {"Ждём приказа.", 1.18045}});

}  // namespace motti::clips::russian
