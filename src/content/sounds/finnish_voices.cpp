#include "content/sounds/finnish_voices.h"

namespace motti::clips::finnish {

using enum Phrase::Manner;

const Phrase kEnemySpotted("FinnishEnemySpotted", "fi", kShouted, {"Vihollinen edessä!"});
const Phrase kInfantrySpotted("FinnishInfantrySpotted", "fi", kShouted, {"Jalkaväkeä!"});
const Phrase kReloading("FinnishReloading", "fi", kShouted, {"Lataan!"});
const Phrase kRussians("FinnishRussians", "fi", kShouted, {"Venäläisiä!"});
const Phrase kFinns("FinnishFinns", "fi", kShouted, {"Suomen pojat!"});
const Phrase kBombsEverywhere("FinnishBombsEverywhere", "fi", kShouted, {"Kranaatteja! Suojaan!"});
const Phrase kWatchOut("FinnishWatchOut", "fi", kShouted, {"Varokaa!"});

const Phrase kOpenFire("FinnishOpenFire", "fi", kShouted, {"Tulta!"});
const Phrase kAttack("FinnishAttack", "fi", kShouted, {"Hyökkäykseen!"});
const Phrase kCharge("FinnishCharge", "fi", kShouted, {"Hakkaa päälle!"});
const Phrase kOnward("FinnishOnward", "fi", kShouted, {"Eteenpäin!"});
const Phrase kGo("FinnishGo", "fi", kShouted, {"Mars mars!"});
const Phrase kFollowMe("FinnishFollowMe", "fi", kShouted, {"Seuratkaa!"});
const Phrase kThisWay("FinnishThisWay", "fi", kShouted, {"Tänne päin!"});
const Phrase kComeOn("FinnishComeOn", "fi", kShouted, {"Tulkaa, pojat!"});
const Phrase kGetInLine("FinnishGetInLine", "fi", kShouted, {"Riviin järjesty!"});
const Phrase kStay("FinnishStay", "fi", kShouted, {"Seis!"});
const Phrase kStayHere("FinnishStayHere", "fi", kSpoken, {"Pysykää tässä."});
const Phrase kWait("FinnishWait", "fi", kSpoken, {"Odottakaa."});
const Phrase kAtEase("FinnishAtEase", "fi", kSpoken, {"Lepo!"});

const Phrase kYes("FinnishYes", "fi", kSpoken, {"Kyllä."});
const Phrase kYesSir("FinnishYesSir", "fi", kSpoken, {"Käskystä!"});
const Phrase kNo("FinnishNo", "fi", kShouted, {"Ei, ei!"});
const Phrase kOkay("FinnishOkay", "fi", kSpoken, {"Selvä."});
const Phrase kAffirmative("FinnishAffirmative", "fi", kSpoken, {"Ymmärretty."});
const Phrase kThankYou("FinnishThankYou", "fi", kSpoken, {"Kiitos, pojat."});
const Phrase kCheer("FinnishCheer", "fi", kShouted, {"Hurraa!", "Eläköön!", "Hei, hurraa!"});
const Phrase kForTheFatherland("FinnishForTheFatherland", "fi", kShouted, {"Isänmaan puolesta!"});
const Phrase kPerkele("FinnishPerkele", "fi", kShouted, {"Perrkele!"});
const Phrase kSatana("FinnishSatana", "fi", kShouted, {"Saatana!"});
const Phrase kLongOath("FinnishLongOath", "fi", kShouted, {"Voi perkele, saatana!"});
const Phrase kTaunt("FinnishTaunt", "fi", kShouted, {"Tästä ette tule läpi!"});

const Phrase kIdle("FinnishIdle", "fi", kMuttered,
                   {"Onpa pakkanen.", "Saisipa kahvia.", "Hiljaista on.", "Onko tupakkaa?", "Pääsisipä saunaan.",
                    "Varpaat jäätyy."});
const Phrase kIdleRare("FinnishIdleRare", "fi", kMuttered,
                       {"Kotona olisi nyt lämmintä leipää.", "Kuka vei minun lapaset?"});
const Phrase kMarching("FinnishMarching", "fi", kSpoken,
                       {"Perässä tullaan.", "Pysytään yhdessä.", "Vielä jaksaa.", "Onko pitkä matka?"});
const Phrase kWaiting("FinnishWaiting", "fi", kSpoken, {"Mitä nyt?", "Valmiina ollaan.", "Minne mennään?"});
const Phrase kAdvancing("FinnishAdvancing", "fi", kShouted,
                        {"Eteenpäin, pojat!", "Liikettä!", "Matalana!", "Nyt mennään!"});

}  // namespace motti::clips::finnish
