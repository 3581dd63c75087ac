/*
 * Walks the running models and terrains, drops what the Within view can't see, and hands the rest
 * to the mesh batches with a level of detail judged from the Viewer. Trees beyond the reach of
 * meshes go to a separate list for flat pictures, and grass is generated cell by cell around the
 * eye instead of being stored. TerrainsIn supplies the terrains for trees, grass and shadow
 * casters alike. GatherCasters needs no detail, so it takes a single view and returns poses with
 * bounding boxes.
 */
#include "platform/render/internal/gather.h"

#include "platform/render/model.h"
#include "platform/render/model_view.h"
#include "platform/render/terrain_view.h"
#include "platform/terrain/terrain.h"

namespace motti {
namespace {

// A radius as a share of half the screen's height.
constexpr float kNearAbove = 0.11f;
constexpr float kMiddleAbove = 0.035f;

constexpr float kTallestTree = 25;
constexpr int kMostTuftsInCell = 12;

// Half the diagonal of the scaled box, so the sphere holds the model however it is turned.
float RadiusOf(const ModelView& view) {
  return Length(view.Look->GetBounds().Size() * view.Self().WorldPose().Scale) / 2;
}

bool StandsIn(const ModelView& far_view, const Gathering& gathering) {
  // Turns the half height seen at that spot into the distance at which a view of 60 degrees would
  // show as much. A half height of 57.7 gives 100, and zooming in shortens it.
  const float range = gathering.Viewer.HalfHeightAt(far_view.Position()) / std::tan(Radians(30));
  return range > far_view.StandInBeyond * gathering.Fineness;
}

// The parts of a rig change their detail together, by the size of the whole.
std::optional<Detail> DetailOf(const ModelView& view, Vec3 centre, float radius, const Gathering& gathering) {
  // With a StandIn that has a model, the size comes from that one, so every part gets the same
  // answer. A radius of 2 where the half height is 20 gives 0.1: middle at a Fineness of 1, near
  // at 1.2.
  const ModelView* whole = view.StandIn.Find();
  const bool by_whole = whole && whole->Look;
  const float size = by_whole ? RadiusOf(*whole) / gathering.Viewer.HalfHeightAt(whole->Position())
                              : radius / gathering.Viewer.HalfHeightAt(centre);
  if (view.Unlit || size * gathering.Fineness > kNearAbove) return Detail::kNear;
  // A part of a whole never goes below the middle level, nor does it vanish.
  if (size * gathering.Fineness > kMiddleAbove || whole) return Detail::kMiddle;
  // Fineness is left out here on purpose of the rule: it coarsens models but does not decide which
  // ones disappear.
  return size > ModelView::kLeastShown ? std::optional(Detail::kFar) : std::nullopt;
}

template <class Visit>
void ForEachTree(const Terrain& terrain, const View& within, Visit visit) {
  const Vec3 origin = terrain.Origin();
  const Vec3 size = terrain.Size();
  // One test of the whole terrain's sphere spares the walk over its trees.
  if (!within.Sees(origin + size / 2.0f, Length(size) / 2)) return;
  const auto kinds = terrain.TreeKinds();
  for (const Tree& tree : terrain.Trees()) {
    // Tree positions are shares of the terrain's size, so 0.5 is its middle.
    const Vec3 foot = origin + tree.Position * size;
    // A tree of scale 1 is tested as a sphere of radius 12.5, centred 8.75 above its foot. A scale
    // of 0 or less means no tree.
    const float reach = kTallestTree / 2 * tree.HeightScale;
    if (reach <= 0 || !within.Sees(foot + kUp * (reach * 0.7f), reach)) continue;
    // A tree may name a kind that is out of range, empty or without a model; such trees are passed
    // over.
    if (tree.Kind < 0 || tree.Kind >= std::ssize(kinds) || !kinds[tree.Kind] || !kinds[tree.Kind]->Look) continue;
    visit(tree, *kinds[tree.Kind]->Look, foot);
  }
}

Pose PoseOf(const Tree& tree, Vec3 foot) {
  return {foot, FromHeading(tree.Heading), {tree.WidthScale, tree.HeightScale, tree.WidthScale}};
}

// 0 where the grass stands still, 1 at the heart of a gust. The bands travel some 8 m a second at speed 0.5.
float GustAt(const TerrainDrawing& drawing, Vec3 foot) {
  const float wave = 0.5f + 0.5f * std::sin(Now() * drawing.GrassWaveSpeed * 3 - (foot.x + 0.6f * foot.z) * 0.05f);
  // The lower limit keeps the division below from meeting 0. With an amount of 0.25, a wave of
  // 0.75 gives 0, 0.875 gives 0.5 and 1 gives 1.
  const float amount = std::max(drawing.GrassWaveAmount, 0.01f);
  return Clamp01((wave - 1 + amount) / amount);
}

// A cell's tufts always stand in the same places. With distance they thin out, each shrinking into the ground.
void GatherTufts(const Terrain& terrain, int layer, int row, int column, const Gathering& gathering,
                 MeshBatches& batches) {
  const int count = terrain.DetailCount(layer, row, column);
  if (count == 0) return;
  const DetailKind& kind = terrain.DetailKinds()[layer];
  const TerrainDrawing& drawing = terrain.Drawing;
  const Vec3 cell = terrain.Size() / static_cast<float>(terrain.DetailResolution());
  // A count of 2 at density 1 wants 10 tufts; a count of 3 would want 15 and gets 12.
  const float wanted = std::min<float>(count * (1 + 4 * drawing.DetailDensity), kMostTuftsInCell);
  // Fineness can shorten the reach but not stretch it, so the cells GatherGrass picks by the full
  // distance are enough.
  const float reach = drawing.DetailDistance * std::min(gathering.Fineness, 1.0f);
  // Seeded from the cell and layer alone, which is what keeps the tufts in place from frame to
  // frame. The seeds stay distinct for up to 8 layers and 4099 columns.
  Generator chance((row * 4099 + column) * 8 + layer);
  for (int tuft = 0; tuft < wanted; ++tuft) {
    // All three numbers are drawn before any tuft is skipped, otherwise a hidden tuft would shift
    // those after it. The braces also fix their order.
    const Vec3 draw{chance.Unit(), chance.Unit(), chance.Unit()};
    Vec3 foot = terrain.Origin() + Vec3(column + draw.x, 0, row + draw.z) * cell;
    foot.y = terrain.SurfaceAt(foot.x, foot.z).Height;
    const float range = Distance(foot, gathering.Viewer.Eye) / reach;
    // The first tuft is full up to 5/6 of the reach and gone at its end; the last ones are gone by
    // about 0.3 of it.
    const float grown = Clamp01((1 - 0.7f * tuft / wanted - range) * 6);
    if (grown <= 0 || !gathering.Within.Sees(foot, 1.5f)) continue;
    // Width and height use the same draw, so a broad tuft is also a tall one.
    const float width = Lerp(kind.MinWidth, kind.MaxWidth, draw.y);
    const float height = Lerp(kind.MinHeight, kind.MaxHeight, draw.y) * grown;
    const float gust = GustAt(drawing, foot);
    const float sway =
        drawing.GrassWaveStrength * 12 * gust * std::sin(Now() * drawing.GrassWaveSpeed * 4 + foot.x * 0.4f);
    const Colour tint = kind.HealthyColour.MixedWith(kind.DryColour, Noise(foot.x * 0.08f, foot.z * 0.08f))
                            .MixedWith(drawing.GrassWaveTint, gust * drawing.GrassWaveTint.A);
    // The range is a share of the reach here, so a shorter reach also brings the coarser meshes
    // closer.
    batches.Add(kind.Look->MeshAt(range < 0.2f    ? Detail::kNear
                                  : range < 0.45f ? Detail::kMiddle
                                                  : Detail::kFar),
                {{foot, FromAngles(sway, draw.x * 3600, 0), {width, height, width}}, tint.WithAlpha(1)});
  }
}

}  // namespace

std::vector<const Terrain*> TerrainsIn(const View& view) {
  std::vector<const Terrain*> terrains;
  for (const TerrainView* shown : TerrainView::Running()) {
    // A view whose object has no terrain yields an empty reference and is left out.
    const Ref<Terrain> terrain = shown->Self().Get<Terrain>();
    if (terrain && view.Layers.Has(shown->Self().GetLayer())) terrains.push_back(terrain.Find());
  }
  return terrains;
}

void GatherModels(const Gathering& gathering, MeshBatches& batches) {
  // The addresses are compared, not the contents: an ordinary pass must give the same View object
  // twice, as a copy would count as a shadow pass.
  const bool for_shadows = &gathering.Viewer != &gathering.Within;
  for (const ModelView* view : ModelView::Running()) {
    if (!view->Look || !gathering.Within.Layers.Has(view->Self().GetLayer())) continue;
    if (for_shadows && (!view->CastsShadow || view->Unlit)) continue;
    if (view->StandIn && StandsIn(*view->StandIn, gathering)) continue;
    if (view->StandInBeyond > 0 && !StandsIn(*view, gathering)) continue;
    const Pose pose = view->Self().DrawPose();
    const Vec3 centre = pose.ToWorld(view->Look->GetBounds().Centre());
    const float radius = RadiusOf(*view);
    if (!gathering.Within.Sees(centre, radius)) continue;
    if (const std::optional<Detail> detail = DetailOf(*view, centre, radius, gathering)) {
      batches.Add(view->Look->MeshAt(*detail), {pose, view->Tint, false, view->Unlit});
    }
  }
}

void GatherTrees(const Gathering& gathering, MeshBatches& batches, std::vector<FarTree>& far_trees) {
  const View& viewer = gathering.Viewer;
  for (const Terrain* terrain : TerrainsIn(gathering.Within)) {
    // With a billboard distance of 50 and both factors at 1, trees are near up to 60, middle up to
    // 100, far up to 150, and pictures after that.
    const float step = terrain->Drawing.BillboardDistance * std::min(gathering.Fineness, 1.0f) * viewer.Zoom;
    // A flyer and a pair of binoculars both see woods well beyond the terrain's own distance.
    const float last = std::max(terrain->Drawing.TreeDistance * 3.5f, step * 3);
    ForEachTree(*terrain, gathering.Within, [&](const Tree& tree, const Model& look, Vec3 foot) {
      const float range = Distance(foot, viewer.Eye);
      if (range < step * 3) {
        const Detail detail = range < step * 1.2f ? Detail::kNear : range < step * 2 ? Detail::kMiddle : Detail::kFar;
        batches.Add(look.MeshAt(detail), {PoseOf(tree, foot), tree.Tint.WithAlpha(1)});
      } else if (range < last) {
        // Full size up to 7/8 of the last distance, then shrinking to nothing, so that trees don't
        // pop in at the edge.
        const float grown = Clamp01((1 - range / last) * 8);
        far_trees.push_back({&look, foot, Vec2(tree.WidthScale, tree.HeightScale) * grown, tree.Tint});
      }
    });
  }
}

void GatherGrass(const Gathering& gathering, MeshBatches& batches) {
  for (const Terrain* terrain : TerrainsIn(gathering.Within)) {
    const int cells = terrain->DetailResolution();
    const Vec3 centre = gathering.Viewer.Eye - terrain->Origin();
    // Gives the cell that lies this far from the eye along each axis. The limits of -1 and the
    // cell count shrink a range wholly off the terrain to a single border row or column, instead
    // of a long walk over nothing.
    const auto cell_at = [&](float offset) {
      return glm::clamp(glm::ivec3((centre + offset) / terrain->Size() * static_cast<float>(cells)), -1, cells);
    };
    const glm::ivec3 low = cell_at(-terrain->Drawing.DetailDistance);
    const glm::ivec3 high = cell_at(terrain->Drawing.DetailDistance);
    for (int layer = 0; layer < std::ssize(terrain->DetailKinds()); ++layer) {
      if (!terrain->DetailKinds()[layer].Look) continue;
      for (int row = low.z; row <= high.z; ++row) {
        for (int column = low.x; column <= high.x; ++column)
          GatherTufts(*terrain, layer, row, column, gathering, batches);
      }
    }
  }
}

std::vector<Caster> GatherCasters(const View& within) {
  std::vector<Caster> casters;
  for (const ModelView* view : ModelView::Running()) {
    // Parts with a StandIn are left out at any distance here, unlike in GatherModels. So is
    // anything with a see-through tint.
    if (!view->Look || !view->CastsShadow || view->Unlit || view->StandIn || view->Tint.A < 1) continue;
    if (!within.Layers.Has(view->Self().GetLayer()) || !within.Sees(view->Position(), RadiusOf(*view))) continue;
    casters.push_back({view->Self().DrawPose(), view->Look->GetBounds()});
  }
  for (const Terrain* terrain : TerrainsIn(within)) {
    ForEachTree(*terrain, within, [&](const Tree& tree, const Model& look, Vec3 foot) {
      casters.push_back({PoseOf(tree, foot), look.GetBounds(), true});
    });
  }
  return casters;
}

}  // namespace motti
