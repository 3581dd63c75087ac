#include "content/infantry/infantry.h"

#include "content/infantry/soldiers.h"
#include "content/scenes/battle.h"
#include "infantry/soldier_manager.h"
#include "shell/game_main_ui.h"

namespace motti {
namespace {

void RegisterSoldiers(SoldierManager& men) {
  using namespace templates;
  men.FinnishSoldierPrefab = &kFinnishSoldier;
  men.FinnishSoldierAltPrefab = &kFinnishSoldierAlt;
  men.SniperFinnishPrefab = &kSniperFinnish;
  men.SMGFinnishPrefab = &kSMGFinnish;
  men.MG42FinnishPrefab = &kMG42Finnish;
  men.SkiSoldierFinnishPrefab = &kSkiSoldierFinnish;
  men.SkiSoldierSMGFinnishPrefab = &kSkiSoldierSMGFinnish;
  men.SkiSniperFinnishPrefab = &kSkiSniperFinnish;
  men.GermanPanzerfaustInfantryPrefab = men.ATFinnishPrefab = &kFinnishSoldier;
  men.OfficerFinnishPrefab = men.ArtilleristFinnishPrefab = &kFinnishSoldier;

  men.SovietSoldierPrefab = &kSovietSoldier;
  men.SniperSovietPrefab = &kSniperSoviet;
  men.MGSovietPrefab = &kMGSoviet;
  men.ATSovietPrefab = men.OfficerSovietPrefab = &kSovietSoldier;
  men.FlagbearerSovietPrefab = men.ArtilleristSovietPrefab = &kSovietSoldier;
}

}  // namespace

void AddInfantry(const Battle& battle) {
  RegisterSoldiers(battle.Managers.Add<SoldierManager>());
  battle.Ui.SoldierUI = battle.Hud.Group("SoldierUI").Hidden();
  battle.Ui.FormationUI = battle.Hud.Group("FormationUI").Hidden();
}

}  // namespace motti
