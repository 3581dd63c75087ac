#include "content/economy/outworks.h"

#include "campaign/strongpoint_control.h"
#include "content/buildings/buildings.h"
#include "content/buildings/designs.h"
#include "content/economy/labour.h"
#include "platform/physics/physics.h"
#include "platform/render/model_view.h"

namespace motti {

namespace {

constexpr int kLabourers = 4;

// The ground under a base is known only once its builder has placed it.
class FindsTheGround final : public Component {
 public:
  const Template* Tenant = nullptr;  // someone who starts here, and goes his own way

 private:
  void Started() override {
    Self().SetPosition(OnGround(Position()));
    if (Tenant) Spawn(Tenant, Position(), FromHeading(random::Float(0, 360)));
  }
};

}  // namespace

Object& AddPlot(Object& parent, std::string_view name, Vec3 position, float heading, const Template* tenant) {
  Object& plot = parent.AddChild(name, position, {0, heading, 0});
  plot.Add<FindsTheGround>().Tenant = tenant;
  return plot;
}

void Outworks::HandTo(StrongpointControl& stronghold) const {
  stronghold.Bunkers = Bunkers;
  stronghold.UndergroundShelter = Shelter;
  stronghold.SupplyBaseStronghold = true;
  stronghold.ProductionFactor = 1;
  if (!stronghold.IronDepotIcon) stronghold.IronDepotIcon = IronDepot;
}

Outworks AddOutworks(Object& base, Side holder) {
  // Within it the enemy lies towards +z.
  Object& front = base.AddChild("Outworks", kZero, {0, BySide(holder, 180.0f, 0.0f), 0});
  Outworks works;
  for (const bool left : {true, false}) {
    Object& bunker = AddPlot(front, "Bunker", {left ? -22 : 22, 0, 21});
    MakeBunker(bunker, holder, left ? "Left bunker" : "Right bunker");
    works.Bunkers.Add(bunker);
  }
  // It opens towards the enemy, so that its men can march straight out.
  works.Shelter = AddShelter(AddPlot(front, "Shelter", {-3, 0, -22}, 180), holder);
  works.IronDepot = AddPlot(front, "IronDepot", {-9, 0, -14}, 30).Add<ModelView>(models::kIronStock).Self();

  for (int i = 0; i < kLabourers; ++i)
    AddPlot(front, "Workplace", {9 + 2.5f * i, 0, -18 - 2 * (i % 2)}, 0, &templates::kLabourer);
  AddPlot(front, "Workplace", {21, 0, -14}, 0, &templates::kOverseer);
  return works;
}

}  // namespace motti
