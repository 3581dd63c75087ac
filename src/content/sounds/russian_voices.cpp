#include "content/sounds/russian_voices.h"

namespace motti::clips::russian {

using enum Phrase::Manner;

const Phrase kEnemySpotted("RussianEnemySpotted", "ru", kShouted, {"Вижу врага!", "Противник!", "Враг впереди!"});
const Phrase kInfantrySpotted("RussianInfantrySpotted", "ru", kShouted, {"Пехота!", "Вижу пехоту!", "Пехота впереди!"});
const Phrase kReloading("RussianReloading", "ru", kShouted, {"Заряжаю!", "Прикрой!", "Патроны!"});
const Phrase kFinns("RussianFinns", "ru", kShouted, {"Финны!", "Там финны!", "Финны в лесу!"});
const Phrase kBombsEverywhere("RussianBombsEverywhere", "ru", kShouted, {"Обстрел! Ложись!", "Бомбят!", "В укрытие!"});
const Phrase kWatchOut("RussianWatchOut", "ru", kShouted, {"Берегись!"});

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
const Phrase kUrrah("RussianUrrah", "ru", kShouted, {"Ураа!", "Урааа!", "Ура!"});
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
