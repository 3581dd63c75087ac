// The texts of the order letter. It makes the icons of the letter and of the daily report pulse until they are opened.
#pragma once

#include "platform/core/core.h"

namespace motti {

class OrdersUI final : public Singleton<OrdersUI> {
 public:
  Ref<Text> OrderDateText;
  Ref<Text> OrderLocationText;
  Ref<Text> OrderMainText;
  Ref<Text> RankOfOfficerText;
  Ref<Text> OfficerNameText;
  Ref<Button> OrderIcon;
  Ref<Button> CasualtyReportIcon;
  bool IconLarge = false;
  bool ReportIconLarge = false;

 private:
  void SwitchedOn() override;
  Loop MainTimer();
};

}  // namespace motti
