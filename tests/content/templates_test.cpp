#include <gtest/gtest.h>

#include "content/scenes/layer_table.h"
#include "platform/core/template.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"
#include "platform/render/model.h"
#include "platform/render/model_view.h"
#include "platform/render/trail.h"

namespace motti {
namespace {

// Whether a round or a glance can meet it: a solid collider on a layer that rays see.
bool CanBeMet(const Object& root) {
  return std::ranges::any_of(root.GetAllInChildren<Collider>(), [](const Ref<Collider>& collider) {
    return !collider->IsTrigger() && !kUnseenByRays.Has(collider->Self().GetLayer());
  });
}

bool IsDrawn(const Object& root) {
  const auto has_look = [](const Ref<ModelView>& view) {
    return view->Look && !view->Look->MeshAt(Detail::kNear).Triangles.empty();
  };
  return std::ranges::any_of(root.GetAllInChildren<ModelView>(), has_look) ||
         !root.GetAllInChildren<Emitter>().empty() || !root.GetAllInChildren<Trail>().empty();
}

// Built under a hidden root, as the gallery does, so that none of its rules run.
TEST(Templates, WhatCanBeMetIsDrawn) {
  ASSERT_GT(Template::All().size(), 100u);
  for (const Template* from : Template::All()) {
    World world;
    world.Build([&] {
      Object& root = NewObject(from->Name());
      from->Build(root);
      root.Hide();
      EXPECT_FALSE(CanBeMet(root) && !IsDrawn(root)) << from->Name() << " can be met but has no model";
    });
  }
}

}  // namespace
}  // namespace motti
