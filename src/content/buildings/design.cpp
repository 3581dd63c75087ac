/*
 * Runs a structure's draw function for two purposes: to make its models for each wear and season,
 * and, when it is raised, to collect its solids and roofed spaces. Raise gives the view a look at
 * once, and SeasonalLook chooses again when it starts, by which time the season may have been
 * decided.
 */
#include "content/buildings/design.h"

#include <array>

#include "platform/physics/collider.h"
#include "platform/render/model_view.h"
#include "platform/render/shelter.h"
#include "shell/game_manager.h"

namespace motti {

namespace {

constexpr std::array kWearNames{"", "Scarred", "Holed", "Ruined"};

// A scene's own structures are built before the battle's start has decided the season.
class SeasonalLook final : public Component {
 public:
  SeasonalLook(const Design& design, Wear wear) : design_(design), wear_(wear) {}

  const Model& Current() const {
    // As long as there is no GameManager, the look is the snowy one.
    return design_.LookOf(!GameManager::Instance || GameManager::Instance->Winter, wear_);
  }

 private:
  void Started() override { Self().Get<ModelView>()->Look = &Current(); }

  const Design& design_;
  Wear wear_;
};

}  // namespace

Design::Design(std::string_view name, Kind kind, Draw draw) : draw_(draw) {
  const size_t states = kind == kBreakable ? kWearNames.size() : 1;
  for (size_t state = 0; state < states; ++state) {
    for (const bool winter : {false, true}) {
      names_.push_back(fmt::format("{}{}{}", name, kWearNames[state], winter ? "InSnow" : ""));
      // A deque doesn't move its elements when it grows at the end, so the earlier names stay
      // where their models refer to them.
      looks_.emplace_back(names_.back(), [=](Kit& kit) { draw(Site(kit, static_cast<Wear>(state), winter, nullptr)); });
    }
  }
}

// Matches the constructor's order, bare before snowy for each wear: wear 2 in winter is 2 * 2 + 1
// = 5. A lasting design has only the first two, and at() throws for a higher wear.
const Model& Design::LookOf(bool winter, Wear wear) const { return looks_.at(2 * static_cast<size_t>(wear) + winter); }

Object& Design::Raise(Object& parent, Tag tag, Wear wear) const {
  Object& structure = parent.AddChild("Structure");
  structure.SetTag(tag);
  structure.Add<ModelView>(structure.Add<SeasonalLook>(*this, wear).Current());

  Mesh unused;
  std::vector<Shape> solids;
  std::vector<Shape> shelters;
  // Draws nothing; only the two lists are wanted. The season is fixed as not winter, so solids
  // must not depend on it.
  draw_(Site(Kit(unused, Detail::kFar).If(false), wear, false, &solids, &shelters));
  for (Shape& solid : solids) structure.Add<Collider>(std::move(solid));
  for (const Shape& roofed : shelters) {
    structure.AddChild("Shelter", roofed.Centre, AnglesOf(roofed.Rotation)).Add<Shelter>(kZero, roofed.HalfSize);
  }
  return structure;
}

}  // namespace motti
