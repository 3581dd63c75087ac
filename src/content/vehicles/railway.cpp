#include "content/vehicles/railway.h"

#include <cstdint>

#include "common/layers.h"
#include "common/tags.h"
#include "content/vehicles/train_models.h"
#include "content/vehicles/trains.h"
#include "platform/physics/collider.h"
#include "platform/render/model_view.h"
#include "platform/terrain/terrain.h"
#include "terrain/tree_felling.h"
#include "vehicles/trains/railroad_nav_col.h"
#include "vehicles/trains/train_car.h"
#include "vehicles/trains/train_engine.h"

namespace motti {
namespace {

using Way = std::vector<Vec3>;

constexpr float kRailHeight = 0.45f;  // of the rails' top above the graded ground
constexpr float kBedReach = 5;        // the ground is level this far to either side
constexpr float kBankReach = 16;      // and meets the land again here
constexpr float kLowestBed = 0.3f;    // above the water

// Cuts every corner, again and again.
Way Rounded(Way way, bool closed) {
  for (int pass = 0; pass < 5; ++pass) {
    Way cut;
    if (!closed) cut.push_back(way.front());
    for (std::size_t i = 0; i < way.size() - (closed ? 0 : 1); ++i) {
      for (const float share : {0.25f, 0.75f}) cut.push_back(Lerp(way[i], way[(i + 1) % way.size()], share));
    }
    if (!closed) cut.push_back(way.back());
    way = std::move(cut);
  }
  if (closed) way.push_back(way.front());
  return way;
}

// Points at even steps, from its very beginning to its very end.
Way Stepped(const Way& way) {
  float length = 0;
  for (std::size_t i = 1; i < way.size(); ++i) length += Length(Level(way[i] - way[i - 1]));
  const int steps = RoundToInt(length / Railway::kPointGap);
  Way points;
  float due = 0;
  for (std::size_t i = 1; i < way.size(); ++i) {
    const float stretch = Length(Level(way[i] - way[i - 1]));
    for (; due < stretch && std::ssize(points) < steps; due += length / static_cast<float>(steps)) {
      points.push_back(Lerp(way[i - 1], way[i], due / stretch));
    }
    due -= stretch;
  }
  points.push_back(way.back());
  return points;
}

// Follows the ground, but only in its broad lines.
void SetGradient(const std::vector<Ref<Terrain>>& terrains, Way& way, bool closed) {
  for (Vec3& point : way) {
    point.y = kLowestBed;
    for (const Ref<Terrain>& terrain : terrains) {
      if (terrain->Covers(point.x, point.z)) point.y = std::max(point.y, terrain->SurfaceAt(point.x, point.z).Height);
    }
  }
  const std::size_t count = way.size();
  for (int pass = 0; pass < 150; ++pass) {
    for (std::size_t i = closed ? 0 : 1; i < count - (closed ? 0 : 1); ++i) {
      way[i].y = (way[(i + count - 1) % count].y + 2 * way[i].y + way[(i + 1) % count].y) / 4;
    }
  }
}

// The way's stretches, each with its run on the level and that run's square, worked out once for every sample graded.
struct Stretch {
  Vec3 From;
  Vec3 To;
  Vec3 Run;
  float RunSquared;
};

std::vector<Stretch> StretchesOf(const Way& way) {
  std::vector<Stretch> stretches;
  for (std::size_t i = 1; i < way.size(); ++i) {
    const Vec3 run = Level(way[i] - way[i - 1]);
    stretches.push_back({way[i - 1], way[i], run, LengthSquared(run)});
  }
  return stretches;
}

// The point of the way that is nearest on the level; of those as near, the first.
Vec3 Nearest(const Way& way, const std::vector<Stretch>& stretches, Vec3 place) {
  Vec3 nearest = way.front();
  float nearest_squared = LengthSquared(Level(nearest - place));
  for (const Stretch& stretch : stretches) {
    const Vec3 point = Lerp(stretch.From, stretch.To, Dot(place - stretch.From, stretch.Run) / stretch.RunSquared);
    const float squared = LengthSquared(Level(point - place));
    if (squared < nearest_squared) {
      nearest = point;
      nearest_squared = squared;
    }
  }
  return nearest;
}

// A sample within reach of several points of the way is graded once: its height depends on the whole way alone.
void Grade(Terrain& terrain, const Way& way) {
  const int samples = terrain.HeightResolution();
  const Vec3 cell = terrain.Size() / static_cast<float>(samples - 1);
  const float bed = std::max(kBedReach, cell.x * 1.5f);
  const float bank = bed + kBankReach - kBedReach;
  const int reach = static_cast<int>(bank / cell.x) + 2;
  const std::vector<Stretch> stretches = StretchesOf(way);
  Grid<float> heights = terrain.Heights();
  Grid<std::uint8_t> graded(samples, samples);
  for (const Vec3& point : way) {
    const Vec3 middle = (point - terrain.Origin()) / cell;
    for (int row = std::max(RoundToInt(middle.z) - reach, 0); row < std::min(RoundToInt(middle.z) + reach, samples);
         ++row) {
      for (int column = std::max(RoundToInt(middle.x) - reach, 0);
           column < std::min(RoundToInt(middle.x) + reach, samples); ++column) {
        if (std::exchange(graded(row, column), 1) != 0) continue;
        const Vec3 place = terrain.Origin() + Vec3{column, 0, row} * cell;
        const Vec3 track = Nearest(way, stretches, place);
        const float land = (Length(Level(track - place)) - bed) / (bank - bed);
        heights(row, column) =
            Lerp((track.y - terrain.Origin().y) / terrain.Size().y, terrain.Heights()(row, column), land);
      }
    }
  }
  terrain.WriteHeights(0, 0, std::move(heights));

  for (const Vec3& point : way) FellTrees(terrain, terrain.TreesNear(point, bed + 2));
}

void LaySection(Object& railway, Vec3 from, Vec3 to) {
  Object& section = railway.AddChild("Rails", (from + to) / 2.0f);
  section.Face(to);
  section.SetLocalScale({1, 1, Distance(from, to) / models::kRailSectionLength});
  section.Add<ModelView>(models::kRailSection).CastsShadow = false;
}

// It stands a little within the line, so that the train meets it before it runs out of points.
void AddBufferStop(Object& railway, Vec3 end, Vec3 before_end) {
  Object& stop = railway.AddChild("BufferStop", end);
  stop.Face(before_end);
  stop.SetTag(tags::kTrainBumper);
  stop.Add<ModelView>(models::kBufferStop);
  stop.Add<Collider>(Shape::Box({2.6f, 1.6f, 1}, {0, 0.6f, 0}));
}

// Stands it on the rails, between the two points that it lies between.
void Rail(RollingStock& stock, const Railway& railway, float metres) {
  const int count = railway.Points.Count();
  const float gap = Length(Level(railway.Points[1]->Position() - railway.Points[0]->Position()));
  const float passed = std::floor(metres / gap);
  const auto point = [&](int index) {
    return railway.Points[railway.Shape == Railway::kLoop ? (index % count + count) % count : index];
  };
  stock.ReverseNavCol = point(static_cast<int>(passed));
  stock.ForwardNavCol = point(static_cast<int>(passed) + 1);
  const Vec3 from = stock.ReverseNavCol->Position();
  const Vec3 to = stock.ForwardNavCol->Position();
  stock.Self().SetPose(Lerp(from, to, metres / gap - passed), Facing(to - from));
}

}  // namespace

Railway LayRailway(const std::vector<Vec3>& corners, Railway::Form shape) {
  const bool closed = shape == Railway::kLoop;
  Way way = Stepped(Rounded(corners, closed));
  if (closed) way.pop_back();
  std::vector<Ref<Terrain>> terrains = FindAll<Terrain>();
  std::erase_if(terrains,
                [](Ref<Terrain> terrain) { return !terrain->Self().IsActive() || !terrain->Self().Get<Collider>(); });
  SetGradient(terrains, way, closed);
  const int count = static_cast<int>(way.size());
  if (closed) way.push_back(way.front());
  for (const Ref<Terrain>& terrain : terrains) Grade(*terrain, way);
  for (Vec3& point : way) point.y += kRailHeight;

  Railway railway{shape};
  Object& root = NewObject("Railway");
  for (int i = 0; i < count; ++i) {
    Object& point = root.AddChild("RailNavCol", way[i]);
    point.SetTag(tags::kRailNavCol);
    point.SetLayer(layers::kRailway);
    point.Add<Trigger>(Shape::Sphere(0.7f));
    point.Add<RailroadNavCol>();
    railway.Points.Add(point);
  }
  for (int i = 1; i < std::ssize(way); ++i) {
    LaySection(root, way[i - 1], way[i]);
    railway.Points[i - 1]->Get<RailroadNavCol>()->RailNavNE = railway.Points[i % count];
    railway.Points[i % count]->Get<RailroadNavCol>()->RailNavSW = railway.Points[i - 1];
  }
  if (!closed) {
    AddBufferStop(root, way[0], way[1]);
    AddBufferStop(root, way[count - 1], way[count - 2]);
    // A car that backs up stops at the last point it knows, with its own length to spare.
    railway.Points[1]->Get<RailroadNavCol>()->RailNavSW = nullptr;
  }
  return railway;
}

TrainEngine& PlaceTrain(const Railway& railway, float metres, const TrainMakeUp& make_up) {
  Ref<TrainEngine> engine;
  World::Current().Build([&] {
    engine = BuildLocomotive(NewObject("Locomotive"), make_up);
    Rail(*engine, railway, metres);
    metres -= models::kLocomotiveRear;
    for (const models::CarLook* look : CarsOf(make_up)) {
      metres -= look->Length / 2;
      Rail(BuildCar(NewObject("TrainCar"), *look, *engine), railway, metres);
      metres -= look->Length / 2;
    }
  });
  return *engine;
}

}  // namespace motti
