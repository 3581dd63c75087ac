// The campaign's panels, each with the manager that fills it.
#pragma once

namespace motti {

struct Battle;

void AddJudge(const Battle& battle);
void AddStrongholdPanels(const Battle& battle);
void AddOrders(const Battle& battle);
void AddRadioPanel(const Battle& battle);
void AddTransferMenus(const Battle& battle);
// Last, because the next mission's briefing lies over the verdict.
void AddMissions(const Battle& battle);

}  // namespace motti
