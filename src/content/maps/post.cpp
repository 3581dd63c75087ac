/*
 * Turns offsets in a post's own frame into places and headings on the map, and raises buildings,
 * men, guns and vehicles there. Place does the turning; At and Moved return copies with another
 * frame and leave the first post as it was. Hold and Encamp fill in Stronghold, which Vehicle
 * reads, so they must come before vehicles that belong to it. Occupy keeps that order for a map's
 * table.
 */
#include "content/maps/post.h"

#include "campaign/camp_manager.h"
#include "campaign/strongpoint_control.h"
#include "content/buildings/buildings.h"
#include "content/campaign/radio.h"
#include "content/campaign/strongholds.h"
#include "content/infantry/officers.h"
#include "content/infantry/specialists.h"
#include "content/maps/fixed_map.h"
#include "content/player/places.h"
#include "content/vehicles/land_vehicles.h"
#include "platform/terrain/terrain.h"

namespace motti {
namespace {

constexpr float kElbowRoom = 3.5f;
constexpr int kStartBatch = 4;  // sixteen men to a stronghold, so that a start garrison spreads over several
constexpr Vec2 kBed{8, -16};

// The same on every load: about -1..1, and unlike that of a place a step away.
float Jitter(Vec2 place) { return 2 * Swell(place, 1.7f); }

}  // namespace

// The copy keeps army, sector, troops and stronghold. The turn adds to the heading, whereas Moved
// replaces it.
Post Post::At(Vec2 offset, float turn) const { return Moved(Place(offset), Heading + turn); }

Post Post::Moved(Vec2 centre, float heading) const {
  Post moved = *this;
  moved.Centre = centre;
  moved.Heading = heading;
  return moved;
}

Vec2 Post::Place(Vec2 offset) const {
  // Heading 0 looks along the map's +y. At 180 the offset {-4, -26} becomes {4, 26}, which is left
  // and behind for a post that looks south.
  const Vec3 way = Rotate(FromHeading(Heading), {offset.x, 0, offset.y});
  return Centre + Vec2{way.x, way.z};
}

Object& Post::Plot(std::string_view name, Vec2 offset, float turn) const {
  return NewObject(name, Spot(offset), {0, Heading + turn, 0});
}

Object& Post::Put(const Template& what, Vec2 offset, float turn) const {
  return PlaceOn(*Ground, what, Place(offset), Heading + turn);
}

void Post::Row(const Template& what, int count, Vec2 from, Vec2 to, float turn) const {
  for (int i = 0; i < count; ++i) {
    // A lone item goes midway, which also avoids dividing by zero. Three items from {0, 0} to {8,
    // 0} stand at 0, 4 and 8 before the jitter.
    const Vec2 offset = glm::mix(from, to, count > 1 ? i / (count - 1.0f) : 0.5f);
    const float jitter = Jitter(Place(offset));
    Put(what, offset + Vec2{0, jitter * 0.5f}, turn + jitter * 7);
  }
}

Object& Post::Man(const Template& kind, Vec2 offset) const {
  Object& man = PlaceUnit(kind, Spot(offset) + kUp * 0.2f, Heading, Sector);
  if (Troops) man.SetParent(Troops);
  return man;
}

void Post::Men(const Template& kind, int count, Vec2 offset) const {
  for (int i = 0; i < count; ++i) {
    // Centres the rank on the offset: three men stand at -3.5, 0 and 3.5, two at -1.75 and 1.75.
    const Vec2 file = offset + Vec2{(i - (count - 1) / 2.0f) * kElbowRoom, 0};
    Man(kind, file + Vec2{0, Jitter(Place(file))});
  }
}

void Post::Gun(const Template& kind, Vec2 offset, float turn) const {
  // The crew is placed in the gun's turned frame, so it stays 4 m behind the weapon whichever way
  // that points.
  const Post pit = At(offset, turn);
  pit.Put(kind, {0, 0}).Move(kUp * 0.2f);
  for (const float hand : {-3.0f, 3.0f})
    pit.Man(Own(templates::kArtilleristFinnish, templates::kArtilleristSoviet), {hand, -4});
}

void Post::Vehicle(const Template& kind, Vec2 offset, float turn) const {
  PlaceVehicle(*Ground, kind, Place(offset), Heading + turn, Sector, Stronghold ? Ref(Stronghold->Self()) : nullptr);
}

void Post::Park(const Template& kind, Vec2 offset, float turn) const {
  ParkVehicle(*Ground, kind, Place(offset), Heading + turn, Sector);
}

void Post::Hold(std::string_view name) {
  // A stronghold turns its defence posts by its holder's heading itself.
  Stronghold = MakeStronghold(Plot("Stronghold", {0, 0}, -HeadingOf(Army)), Army);
  Stronghold->SpawnAmount = kStartBatch;
  RegisterStronghold(*Stronghold, Sector, name);
  AddFieldHospital(Army, Sector, Spot(kBed), Heading);
}

void Post::Encamp(std::string_view name) {
  // At its army's usual heading the camp itself is left unturned: 180 - 180 = 0 for the Finns.
  Object& camp = Put(Own(templates::kCavalryCampFinland, templates::kCavalryCampSoviet), {0, 0}, -HeadingOf(Army));
  Stronghold = camp.Get<StrongpointControl>();
  RegisterStronghold(*Stronghold, Sector, name);
  CampManager::Instance->Camps(Army, Sector).Add(camp);
}

void Post::Headquarters(int start_sector, Vec2 offset) const {
  const Post here = At(offset);
  SetStart(Army, start_sector, here.Spot({0, 0}), Heading);
  here.Put(Own(templates::kOfficersTent, templates::kOfficersTentRUS), {-9, 3}, -90);
  here.Put(templates::kRadio, {-5, 8}, -45);
  here.Put(Own(templates::kPzB39, templates::kPTRD41), {2.5f, 3});
  here.Put(templates::kPanzerschreckSupply, {-3, -3}, 20);
  here.Put(templates::kMineCrate, {2, -4}, -10);
  here.Man(Own(templates::kDoctorFinnish, templates::kDoctorSoviet), {5, 6});
}

Post Occupy(Post front, const Position& position) {
  front.Army = position.Holder;
  front.Centre = position.Centre;
  front.Heading = position.Heading;
  // Before the layout, so that its vehicles find the stronghold. The returned copy carries it too,
  // for whatever the caller adds.
  front.Hold(position.Name);
  position.Layout(front);
  return front;
}

}  // namespace motti
