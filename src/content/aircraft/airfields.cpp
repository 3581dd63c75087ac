/*
 * Lays out an airfield along a runway and fills it with airplanes. The constructor places the
 * scenery and the pilot's start and registers the patrol point and spawn places with the
 * AirplaneManager. AddFlight then lines up airplanes for the AI, and AddSpares leaves unmanned
 * ones at the side. Places are pairs in the runway's own frame, first across and then along.
 */
#include "content/aircraft/airfields.h"

#include "common/tags.h"
#include "content/aircraft/airplanes.h"
#include "content/buildings/buildings.h"
#include "content/maps/fixed_map.h"
#include "content/maps/scenery.h"
#include "content/models/palette.h"
#include "platform/physics/collider.h"
#include "platform/render/kit.h"
#include "platform/render/model_view.h"
#include "vehicles/aircraft/airplane_ai.h"
#include "vehicles/aircraft/airplane_manager.h"

namespace motti {
namespace {

using namespace palette;

// Across the runway: three lanes for the flights, one for the spares, and the hangars.
constexpr float kFirstLane = -46;
// Puts the lanes at -46, -23 and 0, clear of the spares at 26.
constexpr float kLaneWidth = 23;
constexpr int kLanes = 3;
constexpr float kSpareLane = 26;
constexpr float kHangarLine = 53;
constexpr float kThreshold = -260;
constexpr float kRankDepth = 30;

constexpr Vec3 kHangarSize{22, 7, 16};

// It opens towards +z.
const Model kHangarLook("Hangar", [](Kit& kit) {
  const Vec3 half = kHangarSize / 2.0f;
  // The walls go 1 below the origin, so that uneven ground leaves no gap under them.
  const Outline arch{{-half.x, -1}, {-half.x, 4}, {-6.5f, 6.2f}, {0, 7}, {6.5f, 6.2f}, {half.x, 4}, {half.x, -1}};
  kit.ExtrudeZ(kRedOchre, arch, -half.z, half.z);
  // Only the right half; Mirrored supplies the left. It overhangs the wall at 11 by 0.6.
  const Outline roof{{0, 7}, {6.5f, 6.2f}, {11.6f, 3.7f}, {11.6f, 4}, {6.6f, 6.5f}, {0, 7.3f}};
  kit.Mirrored().Capped(kSnow).ExtrudeZ(kTar, roof, -half.z - 0.5f, half.z + 0.5f);
  kit.Box(kCharred, {0, 2.1f, half.z}, {9, 4.2f, 0.1f});
  const Kit doors = kit.NotFar().Mirrored().Repeated(2, kRight * 2.9f);
  // A leaf spans 4.5 to 7.3, starting right at the edge of the 9 wide opening, so the doors stand
  // open beside it.
  doors.Box(kOldWood, {5.9f, 2.1f, half.z + 0.1f}, {2.8f, 4.2f, 0.2f});
  doors.Box(kGlass, {5.9f, 3.2f, half.z + 0.2f}, {1.8f, 0.7f, 0.06f});
  kit.NotFar().Box(kWhite, {0, 4.35f, half.z + 0.15f}, {21, 0.25f, 0.3f});
  kit.NotFar().Mirrored().Repeated(4, kForward * 3.6f).Box(kGlass, {half.x, 2.6f, -5.4f}, {0.1f, 1, 2});
});

const Model kWindsockLook("Windsock", [](Kit& kit) {
  kit.Rod(kWhite, kDown, kUp * 6.0f, 0.07f, 0.04f, 5);
  for (int band = 0; band < 4; ++band) {
    const auto at = [](float along) { return Vec3(0, 5.8f - 0.04f * along * along, -0.55f * along); };
    const auto from = static_cast<float>(band);
    // Each band ends with the radius at which the next begins, 0.29 after the first, so the sock
    // tapers without steps.
    kit.Rod(band % 2 == 0 ? kEmber : kWhite, at(from), at(from + 1), 0.34f - 0.05f * from, 0.29f - 0.05f * from);
  }
});

const Model kMarkerLook("RunwayMarker", [](Kit& kit) {
  kit.ExtrudeZ(kEmber, {{-0.6f, -0.1f}, {0, 0.7f}, {0.6f, -0.1f}}, -1.4f, 1.4f);
});

const Template kHangar("Hangar", [](Object& root) {
  root.SetTag(tags::kStructure);
  root.Add<ModelView>(kHangarLook);
  // Raised by half its height to stand on the ground. The box is solid, doorway included.
  root.Add<Collider>(Shape::Box(kHangarSize, kUp * (kHangarSize.y / 2)));
});
const Template kWindsock("Windsock", [](Object& root) { root.Add<ModelView>(kWindsockLook); });
const Template kRunwayMarker("RunwayMarker", [](Object& root) { root.Add<ModelView>(kMarkerLook); });

}  // namespace

Airfield::Airfield(const Post& runway, Vec2 patrol) : runway_(runway) {
  for (const float edge : {kFirstLane - 14, kSpareLane + 13}) runway.Row(kRunwayMarker, 14, {edge, -270}, {edge, 270});
  for (const float along : {-225.0f, -190.0f, -155.0f}) runway.Put(kHangar, {kHangarLine, along}, -90);
  runway.Put(kWindsock, {kHangarLine - 8, -130});
  runway.Put(templates::kStores, {kHangarLine - 6, -244}, 20);
  runway.Put(templates::kCampFire, {kHangarLine - 4, -254});
  SetPilotStart(runway.Army, runway.Spot({kSpareLane + 5, kThreshold - 10}), runway.Heading - 25);

  AirplaneManager& air = *AirplaneManager::Instance;
  // The patrol point is looked up on the ground directly, so it is given in map coordinates and
  // not in the runway's.
  air.Airfields(runway.Army).Add(NewObject("PatrolPoint", GroundAt(*runway.Ground, patrol)));
  // Between the first two lanes, at -34.5, and 90 ahead of the front rank. A later airfield of the
  // same army replaces both spawn places.
  air.AirplaneSpawnLocation(runway.Army) = runway.Plot("FighterSpawn", {kFirstLane + kLaneWidth / 2, -110});
  air.BomberSpawnLocation(runway.Army) = runway.Plot("BomberSpawn", {kFirstLane + 2 * kLaneWidth, -110});
}

// The front rank is filled first, so that nobody has to take off through one who is still waiting.
void Airfield::AddFlight(std::initializer_list<const Template*> kinds, Ref<Object> group) {
  AirplaneManager& air = *AirplaneManager::Instance;
  for (const Template* kind : kinds) {
    // The count carries on over calls, so a second flight queues behind the first. The fourth
    // airplane has count 3, hence rank 1 and lane 0, and stands at -46 across and -230 along.
    const auto [rank, lane] = std::div(lined_up_++, kLanes);
    const Vec2 place{kFirstLane + kLaneWidth * static_cast<float>(lane), kThreshold + kRankDepth * (2.0f - rank)};
    Object& airplane = runway_.Put(*kind, place);
    // Takes the army's newest airfield, so add the flights before building another one for that
    // army.
    airplane.Get<AirplaneAI>()->StartAirfield = air.Airfields(runway_.Army).Last();
    airplane.SetParent(group);
    air.Airplanes(runway_.Army).Add(airplane);
  }
}

// The first has the open runway ahead, and the others stand aside.
void Airfield::AddSpares(std::initializer_list<const Template*> kinds) const {
  // The first spare stands at 20 across and -260 along, near the pilot's start; the next go to 35
  // across, at -225, -190 and so on. None is entered in the army's list of airplanes.
  Vec2 place{kSpareLane - 6, kThreshold};
  for (const Template* kind : kinds) {
    LeaveUnmanned(runway_.Put(*kind, place));
    place = {kSpareLane + 9, place.y + 35};
  }
}

}  // namespace motti
