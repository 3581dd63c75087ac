/*
 * ActiveSlave is the subject of both the follow order and the panels' text. Followers are
 * collected in a list so that one order can send them back to work together.
 */
#include "economy/fields/slave_manager.h"

#include "economy/fields/human_motor.h"
#include "infantry/human_stats.h"
#include "platform/ui/widgets.h"
#include "shell/captions.h"

namespace motti {

void SlaveManager::SlaveFollow() {
  if (!ActiveSlave) return;
  ActiveSlave->Get<HumanMotor>()->Opmode = LabourerOpmode::kFollow;
  // HumanMotor can return to work by itself near his base without leaving this list, so it may
  // hold men who no longer follow.
  SlavesFollowing.Add(ActiveSlave);
}

void SlaveManager::SlavesStayWork() {
  for (const Ref<Object>& labourer : SlavesFollowing) {
    // A reference in the list may be empty by now, and such an entry is skipped.
    if (labourer) labourer->Get<HumanMotor>()->Opmode = LabourerOpmode::kWork;
  }
  SlavesFollowing.Clear();
}

void SlaveManager::DescribeActive(Text& name, Text& value, Text& loyalty, Ref<Text> energy) const {
  if (!ActiveSlave) return;
  const HumanStats& record = *ActiveSlave->Get<HumanStats>();
  name.SetText(record.Name);
  SetCaption(value, {"Est. Value: {}", "Ценность: {}", "Valor: {}", "Wert: {}", "Arvo: {}"}, record.Value);
  SetCaption(loyalty, {"Loyalty: {}", "Верность: {}", "Lealtad: {}", "Treue: {}", "Uskollisuus: {}"}, record.Loyalty);
  // The label is optional: SlaveUI passes one, OverseerUI does not.
  if (energy) {
    SetCaption(*energy, {"Energy: {}", "Силы: {}", "Energía: {}", "Kraft: {}", "Voimat: {}"}, record.Energy);
  }
}

}  // namespace motti
