#include "content/campaign/strongholds.h"

#include "campaign/strongpoint_control.h"
#include "campaign/strongpoint_detect.h"
#include "common/layers.h"
#include "content/economy/outworks.h"
#include "content/models/flags.h"
#include "platform/physics/collider.h"
#include "platform/render/model_view.h"

namespace motti {
namespace {

constexpr float kReach = 40;  // attackers halt up to 34 m from the flag

void AddFlags(StrongpointControl& stronghold) {
  Object& pole = stronghold.Self().AddChild("FlagPole", {-2, 0, -2});
  pole.Add<ModelView>(models::kFlagPole);
  stronghold.NeutralFlag = pole.AddChild("NeutralFlag");
  stronghold.NeutralFlag->Hide();
  for (const Side side : kBothSides) {
    stronghold.Flag(side) = AddFlag(pole, side);
    stronghold.Flag(side)->SetShown(side == stronghold.Faction);
    stronghold.MapIconFlag(side) = stronghold.Self().AddChild("MapFlag");
    stronghold.MapIconFlag(side)->SetShown(side == stronghold.Faction);
  }
}

void MakeBase(Object& root, Side holder) {
  const Outworks works = AddOutworks(root, holder);
  works.HandTo(MakeStronghold(root, holder));
}

}  // namespace

StrongpointControl& MakeStronghold(Object& root, Side holder) {
  StrongpointControl& stronghold = root.Add<StrongpointControl>();
  stronghold.Faction = holder;
  stronghold.SpawnAmount = 6;  // four batches at most, so that the first base does not take every man
  stronghold.SoldierFolder = root.AddChild("Soldiers");
  AddFlags(stronghold);

  Object& volume = root.AddChild("Volume");
  volume.SetLayer(layers::kDetectors);
  volume.Add<Trigger>(Shape::Sphere(kReach));
  volume.Add<StrongpointDetect>().FromStrongpointControl = stronghold;
  return stronghold;
}

namespace templates {

const Template kStrongholdFinland{"StrongholdFinland", [](Object& root) { MakeBase(root, Side::kFinnish); }};
const Template kStrongholdSoviet{"StrongholdSoviet", [](Object& root) { MakeBase(root, Side::kSoviet); }};

}  // namespace templates
}  // namespace motti
