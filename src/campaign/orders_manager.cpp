/*
 * Holds the one order that the player stands under, from letter to reward. The methods that give
 * an order record it through Issue, which also fills in the letter's head, and then write the text
 * around TargetName. However an order ends, ResetOrder clears it and its markers, and the method
 * that ended it adds what is due: experience, a headline, a bugle call. Apart from this, MainTimer
 * watches the clock and once a day has the resources produced and the casualty report shown.
 */
#include "campaign/orders_manager.h"

#include <chrono>

#include "campaign/bugle.h"
#include "campaign/orders_ui.h"
#include "campaign/strongpoint_control.h"
#include "economy/res_manager.h"
#include "naval/ironclad_control.h"
#include "platform/ui/widgets.h"
#include "player/player_stats.h"
#include "player/skill_manager.h"
#include "shell/captions.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/messages.h"
#include "shell/quick_text_ui.h"
#include "shell/sound_clips.h"

#include "shell/time_manager.h"
#include "shell/war_manager.h"

namespace motti {

// A letter is one of three openings, the target's name, and a closing.
struct OrdersManager::Wording {
  // The parts are joined with nothing between them, so an opening ends with a space and a closing
  // begins with its punctuation.
  std::array<std::string_view, 3> Intro;
  std::string Closing;
};

namespace {

constexpr int kReportHour = 5;
// Added to both figures of the daily report, so a production of nothing reads as 10 wood and 10
// iron.
constexpr float kDailyRation = 10;

const std::string kAttackOrderTextRiskMax = ", and capture it at all cost.";
const std::string kAttackOrderTextRiskMaxRUS = ", и захватить его любой ценой.";

bool PlayerIsSoviet() { return PlayerSide() == Side::kSoviet; }

const std::string& StrongholdNameOf(Ref<Object> stronghold) {
  return stronghold->Get<StrongpointControl>()->StrongholdName;
}

// The war began on 30 November 1939.
// Month first in English, day first elsewhere.
void WriteLetterDate(Text& text, int days_of_war) {
  using namespace std::chrono;
  // Going through sys_days leaves month lengths and the turn of the year to the calendar: 62 days
  // after 30 November 1939 is 31 January 1940.
  const year_month_day date = sys_days(1939y / November / 30) + days(days_of_war);
  SetCaption(text, {"{1}/{0}/{2}.", "{0}.{1}.{2}.", "{0}/{1}/{2}.", "{0}.{1}.{2}.", "{0}.{1}.{2}."},
             unsigned{date.day()}, unsigned{date.month()}, int{date.year()});
}

// Null is let through, so callers can pass on the previously marked stronghold without asking
// whether there was one.
void ShowMarkers(Ref<Object> stronghold, bool shown) {
  if (!stronghold) return;
  const StrongpointControl& control = *stronghold->Get<StrongpointControl>();
  control.OrderMarker->SetShown(shown);
  control.MapOrderMarker->SetShown(shown);
}

void Reward(float experience) {
  SkillManager::Instance->Xp += experience;
  // The rank is worked out after the experience has been added, so that a promotion shows at once.
  SkillManager::Instance->UpdateRank();
}

}  // namespace

void OrdersManager::IssueAttackOrder(Ref<Object> target) {
  IssueInPlayerLanguage(
      OrderKind::kAttack, StrongholdNameOf(target),
      {{"Attack the enemy forces at ", "Lead your forces in the assault on ", "Charge the enemy lines at "},
       kAttackOrderTextRiskMax + " Standby for signal to launch assault."},
      {{"Атакуй врага в ", "Веди свои силы в штурм ", "Атакуйте линии врага в "},
       kAttackOrderTextRiskMaxRUS + " Ожидание сигнала для атаки."});
}

void OrdersManager::IssueCounterAttackOrder(Ref<Object> target) {
  IssueInPlayerLanguage(
      OrderKind::kAttack, StrongholdNameOf(target),
      {{"Launch a counter attack at ", "Rally your forces and retake ", "Mount a counter attack to retake "},
       kAttackOrderTextRiskMax + " Execute at once!"},
      {{"Начать контратаку в ", "Собери свои силы и отбей ", "Сделайте контратаку, чтобы вернуть "},
       kAttackOrderTextRiskMaxRUS + " Атакуй сразу!"});
}

void OrdersManager::IssueDefendOrder(Ref<Object> target) {
  // The warning names the side that the player fights against, in either language.
  const std::string warning = PlayerIsSoviet() ? " Axis attack imminent!" : " Soviet attack imminent!";
  const std::string warning_rus = PlayerIsSoviet() ? " Финская атака неизбежна!" : " Советская атака неизбежна!";
  IssueInPlayerLanguage(
      OrderKind::kDefend, StrongholdNameOf(target),
      {{"Strengthen the defenses of ", "Fortify your position at ", "Defend "}, ", and hold it at all cost." + warning},
      {{"Усилить оборону ", "Укрепить свою позицию в ", "защищать "}, ", и держите это любой ценой." + warning_rus});
  // DefendOrderComplete pays 100 when this is true and 25 when it is not. This is its value when
  // the order is given.
  AtDefendStronghold = target->Get<StrongpointControl>()->PlayerNear;
}

void OrdersManager::IssueTransferOrderSameSector(Ref<Object> target) {
  Issue(OrderKind::kTransferSameSector, StrongholdNameOf(target));
  WriteLetter({{"You have been transferred to ", "Redeploy your men to ", "Lead your forces to "},
               ". Further orders will be issued on arrival."});
}

void OrdersManager::IssueTransferOrderNewSector(Ref<Object> target) {
  Issue(OrderKind::kTransferNewSector, StrongholdNameOf(target));
  WriteLetter({{"New sector transfer to ", "March to new sector, ", "New sector redeplyment to "},
               ". Further orders will be given at the new sector."});
}

void OrdersManager::IssueNavalMapNavyAttackOrder(Ref<Object> target) {
  Issue(OrderKind::kNavalAttack, target->Get<IroncladControl>()->ShipName);
  WriteLetter({{PlayerIsSoviet() ? "Attack the enemy Ironclad " : "Attack the enemy Flagship ",
                "Lead your ships in the attack on ",
                PlayerIsSoviet() ? "Engage the Finnish Ram " : "Engage the Soviet Flagship "},
               ", and sink her at all cost."});
  // A naval order stands for 300 s at most.
  CallAfter<&OrdersManager::CancelNavyOrder>(300);
}

void OrdersManager::IssueReportToHqOrder(int divisionnr) {
  const char* division = PlayerIsSoviet() ? "VII Corps, Division 70" : "II Corps, Division 5";
  // Any number but 1 keeps the name from the order before, which ResetOrder leaves in place. It is
  // copied into the argument before Issue assigns TargetName, so handing it back to itself does no
  // harm.
  Issue(OrderKind::kReportToHq, divisionnr == 1 ? division : TargetName);
  FromOrdersUI->OrderMainText->SetText("Report to the " + TargetName + " immediately. ");
}

void OrdersManager::NewOrderMarker(Ref<Object> stronghold) {
  // The exchange stores the new stronghold and returns the old one, whose markers are hidden
  // first. With the same stronghold twice, this order leaves its markers on; the other way round
  // they would end up hidden.
  ShowMarkers(std::exchange(OrderMarkedStronghold, stronghold), false);
  ShowMarkers(stronghold, true);
}

void OrdersManager::NewNavalOrderMarker(Ref<Object> ship) {
  OrderMarkedShip = ship;
  ship->Get<IroncladControl>()->OrderMarker->Show();
}

void OrdersManager::AttackOrderComplete() {
  ResetOrder();
  Reward(100);
  ShowHeadline("Attack order completed!", "Заказ атаки завершен!");
  SoundBugle(&SoundClips::BugleTheRecall);
}

// Calls the attack off: the headline reports the player's own side in retreat, and no experience
// is given.
void OrdersManager::AttackStopRetreatOrder() {
  ResetOrder();
  if (PlayerIsSoviet()) {
    ShowHeadline("Soviet forces in retreat!", "Советские войска отступают!");
  } else {
    ShowHeadline("Axis forces in retreat!", "Финские войска отступают!");
  }
  SoundBugle(&SoundClips::BugleRetreat);
}

void OrdersManager::DefendOrderComplete() {
  ++PlayerStats::Instance->OrdersCompleted;
  ResetOrder();
  // ResetOrder does not touch AtDefendStronghold, so it can still decide the reward here.
  Reward(AtDefendStronghold ? 100 : 25);
  ShowHeadline("Defend order completed!", "Защитить заказ завершен!");
  SoundBugle(&SoundClips::BugleTheRecall);
}

// A failed defence ends the order and nothing more: no experience is taken, and no headline or
// call is given.
void OrdersManager::DefendOrderFailed() { ResetOrder(); }

void OrdersManager::TransferOrderSameSectorComplete() {
  ResetOrder();
  QuickTextUI::Instance->SetHeadlineText("Redeployment completed.");
  Reward(50);
  SoundBugle(&SoundClips::BugleTheRecall);
}

void OrdersManager::TransferOrderNewSectorComplete() {
  ResetOrder();
  QuickTextUI::Instance->SetHeadlineText("Sector transfer completed.");
  Reward(100);
}

void OrdersManager::CancelNavyOrder() { ResetOrder(); }

// May be called with no order standing. Both marked references can be null, and each is emptied as
// it is read, so a second call finds no marker left to hide.
void OrdersManager::ResetOrder() {
  OrderStanding = OrderRead = false;
  OrderType = OrderKind::kNone;
  TransferStronghold = nullptr;
  ShowMarkers(std::exchange(OrderMarkedStronghold, nullptr), false);
  if (const Ref<Object> ship = std::exchange(OrderMarkedShip, nullptr))
    ship->Get<IroncladControl>()->OrderMarker->Hide();
  GameMainUI::Instance->OrdersUI->Hide();
}

void OrdersManager::Started() {
  StartLoop<&OrdersManager::MainTimer>();
  ReportSignaureText->SetText(PlayerIsSoviet() ? "Pavlek Morvatin" : "Ebbert Stalwick");
}

// Replaces whatever order stood before and counts as unread. It sets no markers; those come from
// NewOrderMarker and NewNavalOrderMarker.
void OrdersManager::Issue(OrderKind kind, std::string target_name) {
  OrderStanding = true;
  OrderRead = false;
  OrderType = kind;
  TargetName = std::move(target_name);
  kind == OrderKind::kNavalAttack ? SetOrderPlaceTimeNavy() : SetOrderPlaceTime();
  GameMainUI::Instance->OrdersUI->Show();
}

void OrdersManager::IssueInPlayerLanguage(OrderKind kind, std::string target_name, const Wording& english,
                                          const Wording& russian) {
  // Has to come before WriteLetter, which builds the text from the TargetName that is set here.
  Issue(kind, std::move(target_name));
  WriteLetter(GameManager::Instance->IsRussian() ? russian : english);
}

void OrdersManager::WriteLetter(const Wording& wording) {
  // The index must stay within 0 to 2, as at() throws beyond that. The opening "Defend " and a
  // stronghold named Hill 5 give "Defend Hill 5, and hold it at all cost.", with the warning after
  // it.
  FromOrdersUI->OrderMainText->SetText(std::string(wording.Intro.at(random::Int(0, 3))) + TargetName + wording.Closing);
}

void OrdersManager::SetOrderPlaceTime() {
  const OrdersUI& letter = *FromOrdersUI;
  SetCaption(*letter.RankOfOfficerText, {"General,", "Генерал,", "General,", "General,", "Kenraali,"});
  letter.OfficerNameText->SetText(PlayerIsSoviet() ? "Pavlek Morvatin" : "Ebbert Stallwick");

  const TimeManager& clock = *TimeManager::Instance;
  const bool generated = WarManager::Instance->ActiveSector == sectors::kSandbox;
  // In the sandbox sector the letter bears the first day of the war. Elsewhere a month counts as
  // 30 days: 2 months and 3 days make 63 days, which is 1 February 1940.
  WriteLetterDate(*letter.OrderDateText, generated ? 0 : clock.GameMonths * 30 + clock.GameDays);

  const char* corps = PlayerIsSoviet() ? "The Red Army, VII Corps, D70" : "Army II Corps, D5";
  const char* corps_rus = PlayerIsSoviet() ? "Красная Армия, VII род войск, D70" : "Финская армия II род войск, D5";
  letter.OrderLocationText->SetText(InPlayerLanguage(corps, corps_rus));
}

void OrdersManager::SetOrderPlaceTimeNavy() {
  const TimeManager& clock = *TimeManager::Instance;
  FromOrdersUI->OrderDateText->SetText(fmt::format("{}.{}.1863.", clock.GameMonths + 5, clock.GameDays + 1));
  FromOrdersUI->OrderLocationText->SetText(PlayerIsSoviet() ? "The Soviet Airforce, H.Q." : "Airforce, H.Q.");
}

Loop OrdersManager::MainTimer() {
  while (true) {
    co_await Seconds(1);
    const int hour = TimeManager::Instance->GameHours;
    // Clearing the flag in the hour before arms the next report. At hour 5 the first pass sets it
    // again through CasualtyReport, and the remaining passes of that hour are skipped.
    if (hour == kReportHour - 1) CasualtyReportSet = false;
    if (hour != kReportHour || CasualtyReportSet) continue;
    // Both calls come before the report, so that it shows the production figures as they stand
    // afterwards.
    ResManager::Instance->ResourceProduction();
    ResManager::Instance->DailyResources();
    CasualtyReport();
  }
}

// Vehicles are tallied with the cavalry, and airplanes with the artillery.
void OrdersManager::CasualtyReport() {
  WarManager& war = *WarManager::Instance;
  // Reads a tally's entry for the active sector, so losses in other sectors stay out of the
  // report.
  const auto dead = [&](const WarManager::Tally& tally) { return WarManager::In(tally, war.ActiveSector); };
  for (const Side side : kBothSides) {
    const Captions finnish{
        "Axis losses: \n Inf.: {}, Tanks: {}, Air: {}", "Финские потери: \n Пех.: {}, Танки: {}, Авиа: {}",
        "Bajas finlandesas: \n Inf.: {}, Tanques: {}, Aire: {}",
        "Finnische Verluste: \n Inf.: {}, Panzer: {}, Luft: {}", "Suomen tappiot: \n Jv.: {}, Panssarit: {}, Ilma: {}"};
    const Captions soviet{"Soviet losses: \n Inf.: {}, Tanks: {}, Air: {}",
                          "Советские потери: \n Пех.: {}, Танки: {}, Авиа: {}",
                          "Bajas soviéticas: \n Inf.: {}, Tanques: {}, Aire: {}",
                          "Sowjetische Verluste: \n Inf.: {}, Panzer: {}, Luft: {}",
                          "Neuvostotappiot: \n Jv.: {}, Panssarit: {}, Ilma: {}"};
    // The numbers fill the placeholders in order, so each language has to keep the sequence
    // infantry, tanks, air.
    SetCaption(*ReportText(side), side == Side::kFinnish ? finnish : soviet, dead(war.SectorDeathsInf(side)),
               dead(war.SectorDeathsCav(side)), dead(war.SectorDeathsArt(side)));
  }

  GameMainUI& hud = *GameMainUI::Instance;
  const ResManager& stocks = *ResManager::Instance;
  SetCaption(*hud.DailyResourceProductionText,
             {"Daily Resource Production: \n Wood: {}  Iron: {}", "Выработка за сутки: \n Дерево: {}  Сталь: {}",
              "Producción diaria: \n Madera: {}  Acero: {}", "Tagesproduktion: \n Holz: {}  Stahl: {}",
              "Päivän tuotanto: \n Puuta: {}  Terästä: {}"},
             stocks.WoodProductionDaily + kDailyRation, stocks.IronProductionDaily + kDailyRation);
  // Without this MainTimer would produce the day's resources and report again a second later.
  CasualtyReportSet = true;
  hud.ReportsUI->Show();
  hud.ReportButton->Show();
}

}  // namespace motti
