#include "playtest/staging.h"

#include "playtest/line.h"

namespace motti::playtest {

void EnterBattle(Session& session, const std::string& scene, const std::map<std::string, int>& settings) {
  if (!settings.empty()) Fail("there is no key \"{}\"", settings.begin()->first);
  LoadScene(scene);
  session.FinishLoading();
}

Ref<Object> Player() { return FindObject("Player"); }

void PlacePlayer(Vec3 on_ground) { Player()->SetPosition(on_ground); }

void TurnPlayerTo(Vec3 point) { Player()->FaceAlong(Level(point - Player()->Position())); }

void WatchRules() {}

Fields RuleFields() { return {}; }

}  // namespace motti::playtest
