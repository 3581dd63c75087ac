/*
 * Lists the Finnish lines, each phrase with a name, the language tag "fi", a manner of speaking
 * and the wordings of its takes. The manner holds for the whole phrase, so a wording that needs
 * another manner needs a phrase of its own. The name strings carry a "Finnish" prefix, since the
 * namespace sets apart only the C++ names.
 */
#include "content/sounds/finnish_voices.h"

namespace motti::clips::finnish {

using enum Phrase::Manner;

// "Enemy ahead!", "Enemy in sight!", "Enemies ahead!"
const Phrase kEnemySpotted("FinnishEnemySpotted", "fi", kShouted,
                           {"Vihollinen edessä!", "Vihollinen näkyy!", "Vihollisia edessä!"});
const Phrase kInfantrySpotted("FinnishInfantrySpotted", "fi", kShouted,
                              {"Jalkaväkeä!", "Jalkaväkeä edessä!", "Jalkaväkeä tulossa!"});
// "Loading!", "Changing magazine!", "Cover me, loading!" The last speaks to several men, as do
// most of the orders below.
const Phrase kReloading("FinnishReloading", "fi", kShouted, {"Lataan!", "Lipas vaihtoon!", "Suojatkaa, lataan!"});
const Phrase kRussians("FinnishRussians", "fi", kShouted,
                       {"Venäläisiä!", "Venäläiset tulevat!", "Siellä on venäläisiä!"});
// These warn of shells and artillery: "Shells! Take cover!", "Down! Take cover!", "Artillery! Get
// down!"
const Phrase kBombsEverywhere("FinnishBombsEverywhere", "fi", kShouted,
                              {"Kranaatteja! Suojaan!", "Maahan! Suojaan!", "Tykistöä! Maahan!"});
// "Varokaa" warns several men and "Varo" just one.
const Phrase kWatchOut("FinnishWatchOut", "fi", kShouted, {"Varokaa!", "Varo!", "Varokaa, pojat!"});

const Phrase kOpenFire("FinnishOpenFire", "fi", kShouted, {"Tulta!", "Avatkaa tuli!", "Ampukaa!"});
const Phrase kAttack("FinnishAttack", "fi", kShouted, {"Hyökkäykseen!", "Hyökätään!", "Päälle!"});
// "Rynnäkköön" calls for an assault, a stronger word than the plain attack of kAttack.
const Phrase kCharge("FinnishCharge", "fi", kShouted, {"Hakkaa päälle!", "Rynnäkköön!", "Päälle, pojat!"});
const Phrase kOnward("FinnishOnward", "fi", kShouted, {"Eteenpäin!", "Eteenpäin, mars!", "Mennään eteenpäin!"});
const Phrase kGo("FinnishGo", "fi", kShouted, {"Mars mars!", "Liikkeelle!", "Menoksi!"});
const Phrase kFollowMe("FinnishFollowMe", "fi", kShouted, {"Seuratkaa!", "Perässä!", "Seuratkaa minua!"});
const Phrase kThisWay("FinnishThisWay", "fi", kShouted, {"Tänne päin!", "Tätä tietä!", "Tänne!"});
const Phrase kComeOn("FinnishComeOn", "fi", kShouted, {"Tulkaa, pojat!", "Tulkaa nyt!", "Joutukaa!"});
// "Riviin" forms men side by side, and "Jonoon" one behind another.
const Phrase kGetInLine("FinnishGetInLine", "fi", kShouted, {"Riviin järjesty!", "Riviin!", "Jonoon järjesty!"});
const Phrase kStay("FinnishStay", "fi", kShouted, {"Seis!", "Pysähtykää!", "Seis, pojat!"});
// Spoken to men already in place, "Stay here", "Remain here", "Hold the position", where kStay
// shouts for a halt.
const Phrase kStayHere("FinnishStayHere", "fi", kSpoken, {"Pysykää tässä.", "Jääkää tähän.", "Pitäkää asema."});
const Phrase kWait("FinnishWait", "fi", kSpoken, {"Odottakaa.", "Odotetaan.", "Malttakaa."});
// "Lepo" is the drill command for at ease.
const Phrase kAtEase("FinnishAtEase", "fi", kSpoken, {"Lepo!", "Levätkää.", "Lepo, pojat."});

const Phrase kYes("FinnishYes", "fi", kSpoken, {"Kyllä.", "Joo.", "Niin on."});
// "At your command!", "Order understood!", "It will be done!"
const Phrase kYesSir("FinnishYesSir", "fi", kSpoken, {"Käskystä!", "Käsky ymmärretty!", "Niin tehdään!"});
const Phrase kNo("FinnishNo", "fi", kShouted, {"Ei, ei!", "Ei!", "Ei näin!"});
const Phrase kOkay("FinnishOkay", "fi", kSpoken, {"Selvä.", "Hyvä on.", "Sopii."});
const Phrase kAffirmative("FinnishAffirmative", "fi", kSpoken, {"Ymmärretty.", "Ymmärrän.", "Selvä juttu."});
const Phrase kThankYou("FinnishThankYou", "fi", kSpoken, {"Kiitos, pojat.", "Kiitos.", "Hyvin tehty, pojat."});
const Phrase kCheer("FinnishCheer", "fi", kShouted, {"Hurraa!", "Eläköön!", "Hei, hurraa!"});
const Phrase kForTheFatherland("FinnishForTheFatherland", "fi", kShouted,
                               {"Isänmaan puolesta!", "Suomen puolesta!", "Kotien puolesta!"});
// Written with a double r, where kLongOath has the same word with one.
const Phrase kPerkele("FinnishPerkele", "fi", kShouted, {"Perrkele!", "Voi perrkele!", "Perrkeleen perrkele!"});
const Phrase kSatana("FinnishSatana", "fi", kShouted, {"Saatana!", "Voi saatana!", "Saatanan saatana!"});
const Phrase kLongOath("FinnishLongOath", "fi", kShouted,
                       {"Voi perkele, saatana!", "Perkele, saatana, helvetti!", "Voi saatanan perkele!"});
// "You won't get through here!", "You won't come here!", "Just come!"
const Phrase kTaunt("FinnishTaunt", "fi", kShouted, {"Tästä ette tule läpi!", "Tänne ette tule!", "Tulkaa vain!"});

// Grumbles about the frost, coffee, the quiet, tobacco, the sauna and freezing toes.
const Phrase kIdle("FinnishIdle", "fi", kMuttered,
                   {"Onpa pakkanen.", "Saisipa kahvia.", "Hiljaista on.", "Onko tupakkaa?", "Pääsisipä saunaan.",
                    "Varpaat jäätyy."});
// Longer and more particular, warm bread at home and missing mittens, so they would wear thin
// sooner if repeated.
const Phrase kIdleRare("FinnishIdleRare", "fi", kMuttered,
                       {"Kotona olisi nyt lämmintä leipää.", "Kuka vei minun lapaset?"});
const Phrase kMarching("FinnishMarching", "fi", kSpoken,
                       {"Perässä tullaan.", "Pysytään yhdessä.", "Vielä jaksaa.", "Onko pitkä matka?"});
// "What now?", "We're ready.", "Where are we going?"
const Phrase kWaiting("FinnishWaiting", "fi", kSpoken, {"Mitä nyt?", "Valmiina ollaan.", "Minne mennään?"});
const Phrase kAdvancing("FinnishAdvancing", "fi", kShouted,
                        {"Eteenpäin, pojat!", "Liikettä!", "Matalana!", "Nyt mennään!"});

}  // namespace motti::clips::finnish
