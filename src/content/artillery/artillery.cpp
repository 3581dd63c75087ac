/*
 * Sets up the artillery of a battle: the manager with its shell and marker, the gun templates that
 * can be built, and the panels. The build manager must exist before this runs, since its instance
 * is dereferenced to receive the templates.
 */
#include "content/artillery/artillery.h"

#include "artillery/artillery_manager.h"
#include "content/artillery/gun_panels.h"
#include "content/artillery/guns.h"
#include "content/artillery/rounds.h"
#include "content/effects/effects.h"
#include "content/scenes/battle.h"
#include "economy/build_manager.h"
#include "platform/render/emitter.h"

namespace motti {
namespace {

// The registry keeps the addresses of the global templates, so nothing is built here.
void RegisterGuns(TemplateRegistry& registry) {
  using namespace templates;
  registry.M1902_76mmHowitzerFIN = &kM1902_76mmHowitzerFIN;
  registry.M1909_122mmHowitzerRUS = &kM1909_122mmHowitzerRUS;
  registry.HeavyHowitzer203mm = &kHeavyHowitzer203mm;
  registry.LeFH18 = &kLeFH18;
  registry.Pak40AT = &kPak40AT;
  registry.DahlgrenCSA = &kDahlgrenCSA;
  registry.DahlgrenUnion = &kDahlgrenUnion;
  registry.Bofors40mmAA = &kBofors40mmAA;
  registry.M1931_76mmAA = &kM1931_76mmAA;
  registry.Mortar = &kMortar;
  registry.MaximMG = &kMaximMG;
  registry.Nebelwerfer41 = &kNebelwerfer41;
}

// One marker is made in advance and stays hidden until it is wanted; its flare burns 12 m above
// the marked spot.
Object& NewBarrageMarker() {
  Object& marker = NewObject("BarrageMarker");
  marker.Hide();
  AddEffect(marker, "Flare", effects::kRedFlare, kUp * 12.0f).Scale = 4;
  return marker;
}

}  // namespace

void AddArtillery(const Battle& battle) {
  ArtilleryManager& artillery = battle.Managers.Add<ArtilleryManager>();
  artillery.ArtilleryShellImpactPrefab = &templates::kBarrageShell;
  artillery.BarrageMarker = NewBarrageMarker();
  RegisterGuns(*BuildManager::Instance);
  AddGunPanels(battle);
}

}  // namespace motti
