#include <benchmark/benchmark.h>

#include "content/figures/soldier.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace motti {
namespace {

// One frame of 400 men on the march, all of them in view.
void MarchingFigures(benchmark::State& state) {
  World world;
  NewObject("Camera", {20, 2, -40}).Add<Camera>();
  for (int i = 0; i < 400; ++i) {
    Object& man = NewObject("Man", Vec3(i % 20 * 2, 0, i / 20 * 2));
    AddSoldierFigure(man, outfits::Rifleman(Side::kFinnish)).Movement->SetFloat("WalkSpeed", 1.5f);
  }
  for (auto _ : state) world.Advance();
}
BENCHMARK(MarchingFigures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace motti
