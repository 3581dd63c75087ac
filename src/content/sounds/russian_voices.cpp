#include "content/sounds/russian_voices.h"

#include "content/sounds/foley.h"

namespace motti::clips::russian {
namespace {

// Several throats, holding the last vowel far longer than the speech synthesiser can.
Wave LongUrrah(Studio& studio) {
  constexpr foley::Vowel kOo{340, 750};
  Wave men;
  for (int man = 0; man < 3; ++man) {
    const float hertz = studio.Float(175, 250);
    const float held = studio.Float(1.1, 1.6);
    Wave shout = foley::Cry(studio, 0.24, {{0, hertz * 0.7}, {0.24, hertz * 0.85}}, kOo, kOo, 0.3).Level(0.6);
    Wave roll = foley::Cry(studio, 0.16, hertz * 0.85, foley::kUh, foley::kAh, 0.4).Shape(Swing(0.16, 28, 0.1, 1));
    const Curve pitch{{0, hertz * 0.9}, {0.15, hertz}, {held * 0.7, hertz}, {held, hertz * 0.8}};
    shout.Add(roll, 0.17, 0.8).Add(foley::Cry(studio, held, pitch, foley::kAh, foley::kAh, 0.55), 0.28);
    men.Add(shout, man * studio.Float(0.04, 0.08), man == 0 ? 1 : 0.55);
  }
  return men.Reverb(0.6, 0.25).Trim().Level(0.5);
}

}  // namespace

using enum Phrase::Manner;

const Phrase kEnemySpotted("RussianEnemySpotted", "ru", kShouted, {"Вижу врага!", "Противник!", "Враг впереди!"});
const Phrase kInfantrySpotted("RussianInfantrySpotted", "ru", kShouted, {"Пехота!", "Вижу пехоту!", "Пехота впереди!"});
const Phrase kReloading("RussianReloading", "ru", kShouted, {"Заряжаю!", "Прикрой!", "Патроны!"});
const Phrase kFinns("RussianFinns", "ru", kShouted, {"Финны!", "Там финны!", "Финны в лесу!"});
const Phrase kBombsEverywhere("RussianBombsEverywhere", "ru", kShouted, {"Обстрел! Ложись!", "Бомбят!", "В укрытие!"});
const Phrase kWatchOut("RussianWatchOut", "ru", kShouted, {"Берегись!", "Осторожно!", "Берегись, ребята!"});

const Phrase kOpenFire("RussianOpenFire", "ru", kShouted, {"Огонь!", "Открыть огонь!", "Стреляй!"});
const Phrase kAttack("RussianAttack", "ru", kShouted, {"В атаку!", "Атакуем!", "В бой!"});
const Phrase kCharge("RussianCharge", "ru", kShouted, {"В штыки!", "На штурм!", "Бей их!"});
const Phrase kOnward("RussianOnward", "ru", kShouted, {"Вперёд!", "Вперёд, ребята!", "Только вперёд!"});
const Phrase kGo("RussianGo", "ru", kShouted, {"Пошли!", "Марш!", "Идём!"});
const Phrase kGoGoGo("RussianGoGoGo", "ru", kShouted, {"Живо, живо!", "Бегом, бегом!", "Быстрей!"});
const Phrase kDavaiDavai("RussianDavaiDavai", "ru", kShouted, {"Давай, давай!", "Давай, братцы!", "А ну, давай!"});
const Phrase kFollowMe("RussianFollowMe", "ru", kShouted, {"За мной!", "Все за мной!", "Отделение, за мной!"});
const Phrase kThisWay("RussianThisWay", "ru", kShouted, {"Сюда!", "Все сюда!", "Нам туда!"});
const Phrase kComeOn("RussianComeOn", "ru", kShouted, {"Ну же!", "Не отставать!", "Шевелись!"});
const Phrase kStay("RussianStay", "ru", kShouted, {"Стой!", "Стоять!", "На месте!"});
const Phrase kStayHere("RussianStayHere", "ru", kSpoken, {"Стойте здесь.", "Держать позицию.", "Остаёмся тут."});
const Phrase kWait("RussianWait", "ru", kSpoken, {"Ждите.", "Погоди.", "Ждать приказа."});
const Phrase kAtEase("RussianAtEase", "ru", kSpoken, {"Вольно!", "Вольно, бойцы.", "Привал."});

const Phrase kYes("RussianYes", "ru", kSpoken, {"Да.", "Есть.", "Иду."});
const Phrase kYesSir("RussianYesSir", "ru", kSpoken, {"Так точно!", "Слушаюсь!", "Есть, командир!"});
const Phrase kNo("RussianNo", "ru", kShouted, {"Нет, нет!", "Не надо!", "Нет!"});
const Phrase kOkay("RussianOkay", "ru", kSpoken, {"Ладно.", "Хорошо.", "Добро."});
const Phrase kAffirmative("RussianAffirmative", "ru", kSpoken, {"Понял.", "Будет сделано.", "Ясно."});
const Phrase kHmm("RussianHmm", "ru", kMuttered, {"Ну, ну.", "Эх.", "Ну да."});
const Phrase kCheer("RussianCheer", "ru", kShouted, {"Победа!", "Молодцы!", "Ура, ура!"});
const Phrase kUrrah("RussianUrrah", 3, LongUrrah);
const Phrase kForTheMotherland("RussianForTheMotherland", "ru", kShouted,
                               {"За Родину!", "За Родину, вперёд!", "За Россию!"});
const Phrase kTired("RussianTired", "ru", kMuttered, {"Я устал.", "Ноги не идут.", "Сил нет."});
const Phrase kWhereAreWe("RussianWhereAreWe", "ru", kMuttered, {"Где мы?", "Куда мы зашли?", "Кругом один лес."});
const Phrase kSausages("RussianSausages", "ru", kMuttered, {"Колбасой пахнет.", "Чую колбасу.", "Где-то кухня."});

const Phrase kIdle("RussianIdle", "ru", kMuttered,
                   {"Ну и мороз.", "Есть хочется.", "Тихо как.", "Закурить бы.", "Скорей бы домой.", "Руки замёрзли."});
const Phrase kMarching("RussianMarching", "ru", kSpoken,
                       {"Идём за вами.", "Далеко ещё?", "Шире шаг.", "Снег по колено."});
const Phrase kWaiting("RussianWaiting", "ru", kSpoken, {"Что теперь?", "Мы готовы.", "Ждём приказа."});

}  // namespace motti::clips::russian
