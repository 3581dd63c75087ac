// The player's one standing order from headquarters: its letter, its marker and its reward. Each morning at five it
// also has the day's resources produced and posts the casualty report.
#pragma once

#include <string>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class OrdersUI;

enum class OrderKind {
  kNone = 0,
  kAttack = 1,  // or counter-attack
  kDefend = 2,
  kTransferSameSector = 3,
  kTransferNewSector = 4,
  kReportToHq = 5,
  kNavalAttack = 6,
};

class OrdersManager final : public Singleton<OrdersManager> {
 public:
  // The target is a stronghold, or for the naval order a warship.
  void IssueAttackOrder(Ref<Object> target);
  void IssueCounterAttackOrder(Ref<Object> target);
  void IssueDefendOrder(Ref<Object> target);
  void IssueTransferOrderSameSector(Ref<Object> target);
  void IssueTransferOrderNewSector(Ref<Object> target);
  void IssueNavalMapNavyAttackOrder(Ref<Object> target);
  void IssueReportToHqOrder(int divisionnr);
  void NewOrderMarker(Ref<Object> stronghold);
  void NewNavalOrderMarker(Ref<Object> ship);

  void AttackOrderComplete();
  void AttackStopRetreatOrder();
  void DefendOrderComplete();
  void DefendOrderFailed();
  void TransferOrderSameSectorComplete();
  void TransferOrderNewSectorComplete();
  void CancelNavyOrder();
  void ResetOrder();

  void OrderButtonClicked() { OrderRead = true; }
  void ReportButtonClicked() { ReportRead = true; }

  Ref<Text>& ReportText(Side side) { return BySide(side, ConfederateReportText, UnionReportText); }

  Ref<OrdersUI> FromOrdersUI;
  Ref<Object> OrderMarkedStronghold;
  Ref<Object> OrderMarkedShip;
  bool OrderRead = false;
  bool ReportRead = false;
  std::string TargetName;
  bool CasualtyReportSet = false;  // today's report is posted
  Ref<Text> ConfederateReportText;
  Ref<Text> UnionReportText;
  Ref<Text> ReportSignaureText;
  bool OrderStanding = false;
  OrderKind OrderType = OrderKind::kNone;
  Ref<Object> TransferStronghold;
  bool AtDefendStronghold = false;

 private:
  struct Wording;

  void Started() override;
  void Issue(OrderKind kind, std::string target_name);
  // In any other language the letter stays as it was.
  void IssueInPlayerLanguage(OrderKind kind, std::string target_name, const Wording& english, const Wording& russian);
  void WriteLetter(const Wording& wording);
  void SetOrderPlaceTime();
  void SetOrderPlaceTimeNavy();
  Loop MainTimer();
  void CasualtyReport();
};

}  // namespace motti
