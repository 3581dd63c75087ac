/*
 * Hands the templates of men, horses, reindeer and formations to the managers that use them.
 * AddInfantry creates the managers for soldiers, formations and spawning on the battle's own
 * object, but only fills in fields of HorseManager and BuildManager, so those two must exist
 * before it is called. What is passed on is the address of each template, and no man or animal is
 * built here.
 */
#include "content/infantry/infantry.h"

#include "content/infantry/animals.h"
#include "content/infantry/formations.h"
#include "content/infantry/officers.h"
#include "content/infantry/soldiers.h"
#include "content/infantry/squad_panels.h"
#include "content/scenes/battle.h"
#include "economy/build_manager.h"
#include "infantry/formations/formation_manager.h"
#include "infantry/soldier_manager.h"
#include "infantry/spawn_units_manager.h"
#include "player/horse_manager.h"

namespace motti {
namespace {

// The pointers stay valid because the templates are constants at namespace scope, which live as
// long as the program. A new kind of man needs a field in SoldierManager and a line here.
void RegisterSoldiers(SoldierManager& men) {
  using namespace templates;
  men.FinnishSoldierPrefab = &kFinnishSoldier;
  men.FinnishSoldierAltPrefab = &kFinnishSoldierAlt;
  men.SniperFinnishPrefab = &kSniperFinnish;
  men.SMGFinnishPrefab = &kSMGFinnish;
  men.MG42FinnishPrefab = &kMG42Finnish;
  men.GermanPanzerfaustInfantryPrefab = &kGermanPanzerfaustInfantry;
  men.ATFinnishPrefab = &kATFinnish;
  men.SkiSoldierFinnishPrefab = &kSkiSoldierFinnish;
  men.SkiSoldierSMGFinnishPrefab = &kSkiSoldierSMGFinnish;
  men.SkiSniperFinnishPrefab = &kSkiSniperFinnish;
  // South stands among the Finnish men and North among the Soviet, the same split as in
  // kFormationS and kFormationN.
  men.MusicianBanjoSouth = &kMusicianBanjoSouth;
  men.OfficerFinnishPrefab = &kOfficerFinnish;
  men.ArtilleristFinnishPrefab = &kArtilleristFinnish;
  men.CavalryFinnishPrefab = &kCavalryFinnish;

  men.SovietSoldierPrefab = &kSovietSoldier;
  men.SniperSovietPrefab = &kSniperSoviet;
  men.MGSovietPrefab = &kMGSoviet;
  men.ATSovietPrefab = &kATSoviet;
  men.MusicianBanjoNorth = &kMusicianBanjoNorth;
  men.OfficerSovietPrefab = &kOfficerSoviet;
  men.ArtilleristSovietPrefab = &kArtilleristSoviet;
  men.FlagbearerSovietPrefab = &kFlagbearerSoviet;
  men.CavalrySovietPrefab = &kCavalrySoviet;
}

}  // namespace

void AddInfantry(const Battle& battle) {
  // Add returns the new manager, which is filled at once.
  RegisterSoldiers(battle.Managers.Add<SoldierManager>());
  FormationManager& formations = battle.Managers.Add<FormationManager>();
  formations.FormationSPrefab = &templates::kFormationS;
  formations.FormationNPrefab = &templates::kFormationN;
  battle.Managers.Add<SpawnUnitsManager>();
  // Instance is used without a test here and in the two lines below, which is why both managers
  // have to be in place first.
  HorseManager::Instance->HorseT1 = &templates::kHorseT1;
  BuildManager::Instance->Reindeer = &templates::kReindeer;
  BuildManager::Instance->ReindeerTransport = &templates::kReindeerTransport;
  AddSquadPanels(battle);
}

}  // namespace motti
