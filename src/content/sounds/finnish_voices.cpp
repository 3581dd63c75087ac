#include "content/sounds/finnish_voices.h"

namespace motti::clips::finnish {

using enum Phrase::Manner;

const Phrase kEnemySpotted("FinnishEnemySpotted", "fi", kShouted,
                           {{"Vihollinen edessä!", 1.31120},
                            {"Vihollinen näkyy!", 1.36766},
                            {"Vihollisia edessä!", 1.36204}});
const Phrase kInfantrySpotted("FinnishInfantrySpotted", "fi", kShouted,
                              {{"Jalkaväkeä!", 1.15805},
                               {"Jalkaväkeä edessä!", 1.41873},
                               {"Jalkaväkeä tulossa!", 1.44308}});
const Phrase kReloading("FinnishReloading", "fi", kShouted,
                        {{"Lataan!", 0.76844}, {"Lipas vaihtoon!", 1.39478}, {"Suojatkaa, lataan!", 1.80989}});
const Phrase kRussians("FinnishRussians", "fi", kShouted,
                       {{"Venäläisiä!", 1.01020},
                        {"Venäläiset tulevat!", 1.41546},
                        {"Siellä on venäläisiä!", 1.52331}});
const Phrase kFinns("FinnishFinns", "fi", kShouted,
                    {{"Suomen pojat!", 1.09079}, {"Suomalaiset!", 0.96168}, {"Pojat, yhdessä!", 1.35175}});
const Phrase kBombsEverywhere("FinnishBombsEverywhere", "fi", kShouted,
                              {{"Kranaatteja! Suojaan!", 2.14916},
                               {"Maahan! Suojaan!", 1.71401},
                               {"Tykistöä! Maahan!", 1.89175}});
const Phrase kWatchOut("FinnishWatchOut", "fi", kShouted,
                       {{"Varokaa!", 0.92295}, {"Varo!", 0.70113}, {"Varokaa, pojat!", 1.38635}});

const Phrase kOpenFire("FinnishOpenFire", "fi", kShouted,
                       {{"Tulta!", 0.76277}, {"Avatkaa tuli!", 1.07796}, {"Ampukaa!", 0.95057}});
const Phrase kAttack("FinnishAttack", "fi", kShouted,
                     {{"Hyökkäykseen!", 1.31365}, {"Hyökätään!", 0.93134}, {"Päälle!", 0.80154}});
const Phrase kCharge("FinnishCharge", "fi", kShouted,
                     {{"Hakkaa päälle!", 1.30444}, {"Rynnäkköön!", 1.10444}, {"Päälle, pojat!", 1.37805}});
const Phrase kOnward("FinnishOnward", "fi", kShouted,
                     {{"Eteenpäin!", 0.88798}, {"Eteenpäin, mars!", 1.60639}, {"Mennään eteenpäin!", 1.29039}});
const Phrase kGo("FinnishGo", "fi", kShouted,
                 {{"Mars mars!", 1.01605}, {"Liikkeelle!", 1.09778}, {"Menoksi!", 0.85710}});
const Phrase kFollowMe("FinnishFollowMe", "fi", kShouted,
                       {{"Seuratkaa!", 1.11170}, {"Perässä!", 0.79465}, {"Seuratkaa minua!", 1.22109}});
const Phrase kThisWay("FinnishThisWay", "fi", kShouted,
                      {{"Tänne päin!", 1.06458}, {"Tätä tietä!", 0.91066}, {"Tänne!", 0.61918}});
const Phrase kComeOn("FinnishComeOn", "fi", kShouted,
                     {{"Tulkaa, pojat!", 1.26249}, {"Tulkaa nyt!", 0.93202}, {"Joutukaa!", 1.08272}});
const Phrase kGetInLine("FinnishGetInLine", "fi", kShouted,
                        {{"Riviin järjesty!", 1.25574}, {"Riviin!", 0.76576}, {"Jonoon järjesty!", 1.31819}});
const Phrase kStay("FinnishStay", "fi", kShouted,
                   {{"Seis!", 0.59796}, {"Pysähtykää!", 1.11596}, {"Seis, pojat!", 1.39710}});
const Phrase kStayHere("FinnishStayHere", "fi", kSpoken,
                       {{"Pysykää tässä.", 1.21755}, {"Jääkää tähän.", 0.98608}, {"Pitäkää asema.", 1.04494}});
const Phrase kWait("FinnishWait", "fi", kSpoken,
                   {{"Odottakaa.", 0.99764}, {"Odotetaan.", 0.77583}, {"Malttakaa.", 0.93415}});
const Phrase kAtEase("FinnishAtEase", "fi", kSpoken,
                     {{"Lepo!", 0.54200}, {"Levätkää.", 0.81447}, {"Lepo, pojat.", 1.02277}});

const Phrase kYes("FinnishYes", "fi", kSpoken, {{"Kyllä.", 0.64807}, {"Joo.", 0.59732}, {"Niin on.", 0.65011}});
const Phrase kYesSir("FinnishYesSir", "fi", kSpoken,
                     {{"Käskystä!", 0.75048}, {"Käsky ymmärretty!", 1.33215}, {"Niin tehdään!", 0.94807}});
const Phrase kNo("FinnishNo", "fi", kShouted, {{"Ei, ei!", 0.93138}, {"Ei!", 0.43927}, {"Ei näin!", 0.80395}});
const Phrase kOkay("FinnishOkay", "fi", kSpoken, {{"Selvä.", 0.63605}, {"Hyvä on.", 0.63878}, {"Sopii.", 0.66966}});
const Phrase kAffirmative("FinnishAffirmative", "fi", kSpoken,
                          {{"Ymmärretty.", 0.83460}, {"Ymmärrän.", 0.75497}, {"Selvä juttu.", 0.94154}});
const Phrase kThankYou("FinnishThankYou", "fi", kSpoken,
                       {{"Kiitos, pojat.", 1.21896}, {"Kiitos.", 0.65211}, {"Hyvin tehty, pojat.", 1.48050}});
const Phrase kCheer("FinnishCheer", "fi", kShouted,
                    {{"Hurraa!", 0.81610}, {"Eläköön!", 0.78485}, {"Hei, hurraa!", 1.56499}});
const Phrase kForTheFatherland("FinnishForTheFatherland", "fi", kShouted,
                               {{"Isänmaan puolesta!", 1.47728},
                                {"Suomen puolesta!", 1.23959},
                                {"Kotien puolesta!", 1.31270}});
const Phrase kPerkele("FinnishPerkele", "fi", kShouted,
                      {{"Perrkele!", 0.84553}, {"Voi perrkele!", 0.93392}, {"Perrkeleen perrkele!", 1.67737}});
const Phrase kSatana("FinnishSatana", "fi", kShouted,
                     {{"Saatana!", 0.88150}, {"Voi saatana!", 1.05193}, {"Saatanan saatana!", 1.54662}});
const Phrase kLongOath("FinnishLongOath", "fi", kShouted,
                       {{"Voi perkele, saatana!", 1.79533},
                        {"Perkele, saatana, helvetti!", 2.32313},
                        {"Voi saatanan perkele!", 1.58712}});
const Phrase kTaunt("FinnishTaunt", "fi", kShouted,
                    {{"Tästä ette tule läpi!", 1.56485}, {"Tänne ette tule!", 1.21075}, {"Tulkaa vain!", 1.22195}});

const Phrase kIdle("FinnishIdle", "fi", kMuttered,
                   {{"Onpa pakkanen.", 1.11365},
                    {"Saisipa kahvia.", 1.34249},
                    {"Hiljaista on.", 1.02794},
                    {"Onko tupakkaa?", 1.32594},
                    {"Pääsisipä saunaan.", 1.57488},
                    {"Varpaat jäätyy.", 1.37093}});
const Phrase kIdleRare("FinnishIdleRare", "fi", kMuttered,
                       {{"Kotona olisi nyt lämmintä leipää.", 2.19515}, {"Kuka vei minun lapaset?", 1.51365}});
const Phrase kMarching("FinnishMarching", "fi", kSpoken,
                       {{"Perässä tullaan.", 1.10313},
                        {"Pysytään yhdessä.", 1.28345},
                        {"Vielä jaksaa.", 1.04014},
                        {"Onko pitkä matka?", 1.28971}});
const Phrase kWaiting("FinnishWaiting", "fi", kSpoken,
                      {{"Mitä nyt?", 0.65075}, {"Valmiina ollaan.", 1.19601}, {"Minne mennään?", 1.08172}});
const Phrase kAdvancing(
    "FinnishAdvancing", "fi", kShouted,
    {{"Eteenpäin, pojat!", 1.41347}, {"Liikettä!", 0.98753}, {"Matalana!", 0.85451}, {"Nyt mennään!", 1.06599}});

}  // namespace motti::clips::finnish
