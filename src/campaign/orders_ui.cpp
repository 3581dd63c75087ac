/*
 * Makes the two icons swing between normal and 1.1 size every half second, each until its read
 * flag in OrdersManager is set.
 */
#include "campaign/orders_ui.h"

#include "campaign/orders_manager.h"
#include "platform/ui/widgets.h"

namespace motti {

namespace {

void Pulse(Button& icon, bool& large, bool read) {
  // Once read is true, large can only become false, so an icon opened while enlarged returns to
  // scale 1 on the next tick.
  large = !large && !read;
  icon.Self().SetLocalScale(Vec3(large ? 1.1f : 1));
}

}  // namespace

void OrdersUI::SwitchedOn() { RestartLoop<&OrdersUI::MainTimer>(); }

Loop OrdersUI::MainTimer() {
  while (true) {
    co_await Seconds(0.5f);
    Pulse(*OrderIcon, IconLarge, OrdersManager::Instance->OrderRead);
    Pulse(*CasualtyReportIcon, ReportIconLarge, OrdersManager::Instance->ReportRead);
  }
}

}  // namespace motti
