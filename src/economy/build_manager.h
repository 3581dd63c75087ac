// The battle's registry of templates, and the player's construction by the build table: it checks and spends the
// stocks, places the chosen thing in front of him, digs, and lays wire fences.
#pragma once

#include "economy/build_costs.h"
#include "economy/menu_builder.h"
#include "economy/template_registry.h"
#include "platform/core/core.h"

namespace motti {

class BuildManager final : public Singleton<BuildManager>, public TemplateRegistry, public BuildCosts {
 public:
  // A copy at `offset` along the player's own axes, level, and turned by `turn` from his heading.
  static Object& PlaceByPlayer(const Template* prefab, Vec3 offset, float turn = 0);
  static void DigAhead();

  // Digs, or builds the chosen number of the build table on a later pass.
  void Build();
  // Lays the next section of a wire fence.
  void BuildFence();
  // Makes entry `buildcount` of the stored log again, from the template of `ActivePrefabNumber`.
  void LoadBuild(int buildcount, int activeprefabnumber);

  // The player's choice.
  const Template* ActivePrefab = nullptr;
  int ActivePrefabNumber = 0;  // of the build table, or of a menu
  BuildType ActiveBuildType = BuildType::kDefences;
  bool Dig = false;

  Ref<Object> ActiveBuildObject;  // the last thing built
  Ref<Object> LoadBuildObject;    // the last thing loaded

  // The log of structures: number, position and angles.
  List<int> BuildTypeNr;
  List<Vec3> BuildPos;
  List<Vec3> BuildRot;
  int SavedBuildCount = 0;
  List<const Template*> PrefabList;  // by build number, for loading

  // The fence line.
  Ref<Object> LastBuildObject;  // what the next section is chained to
  float LineRotationY = 0;
  float SlopeAngle = 0;

 private:
  void BuildNumber(int number);
  void SettleCamp();
  void ChainSection(Object& section, float heading);
};

}  // namespace motti
