/*
 * Sets the game's managers and its player to a wanted state, and reads back what the rules have
 * made of it. EnterBattle fills in the GameManager before it loads the scene. CaptureWatch and
 * PlayerWatch are services that remember the last frame, so WatchRules has to be called once after
 * each frame, and both forget everything when a scene ends. RuleFields joins their findings with
 * counts taken from the live objects. The functions that move or turn the player expect him to
 * exist, which callers check first.
 */
#include "playtest/staging.h"

#include <deque>
#include <optional>

#include "campaign/stronghold_manager.h"
#include "common/tags.h"
#include "infantry/cavalry/cavalry_ai.h"
#include "infantry/cavalry/cavalry_motor.h"
#include "infantry/foot_brain.h"
#include "infantry/soldier_motor.h"
#include "platform/core/log.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/quality.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "player/skill_manager.h"
#include "playtest/line.h"
#include "shell/game_manager.h"
#include "shell/load_manager.h"
#include "shell/war_manager.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/tanks/tank_manager.h"

namespace motti::playtest {
namespace {

// Counts the changes of hands of the present scene, by the side that took the stronghold.
class CaptureWatch final : public Service {
 public:
  void Look() {
    if (!StrongholdManager::Instance) return;
    for (const Side side : kBothSides) {
      for (int sector = 1; sector <= sectors::kCount; ++sector) {
        for (const Ref<Object> stronghold : StrongholdManager::Instance->Strongholds(side, sector)) {
          // At first sight a stronghold is entered with its present side, so the strongholds a
          // scene begins with count as no capture.
          Side& holder = holders_.try_emplace(stronghold.Find(), side).first->second;
          // Stores the new side and compares the old one. A stronghold that moves from the Finnish
          // list to the Soviet one adds 1 to Taken[1], and the next frame finds nothing changed.
          if (std::exchange(holder, side) != side) ++Taken[side == Side::kSoviet];
        }
      }
    }
  }

  std::array<int, 2> Taken{};  // by the Finns, by the Soviets

 private:
  // The map is keyed by address, and an object of the next scene could get an old address and seem
  // to have been captured.
  void SceneEnded() override { *this = {}; }

  std::map<const Object*, Side> holders_;
};

// How fast the player goes and turns, and how much the view jerks about over the last second of frames.
class PlayerWatch final : public Service {
 public:
  // Compares the player's pose with that of the frame before; the first look only stores it. While
  // there is no player or camera, nothing is touched and the last values stand.
  void Look() {
    const Ref<Camera> camera = Camera::Front();
    if (!PlayerMotor::Instance || !camera) return;
    const Object& player = PlayerMotor::Instance->Self();
    const float heading = player.Heading();
    // The height of a unit vector is the sine of its pitch, hence the arcsine below: from 0.5 to 0
    // is a nod of 30 degrees. The clamp there matters, because rounding can push the height just
    // past 1, where the arcsine is NaN.
    const Vec3 view = camera->Self().Forward();
    if (last_) {
      // Metres in one frame times frames a second: at 60 frames, 0.1 m is 6 metres a second. A
      // jump by PlacePlayer shows up as speed too.
      Travel = glm::length(player.Position() - last_->Place) * kFramesPerSecond;
      Turn = AngleDifference(last_->Heading, heading) * kFramesPerSecond;
      // The view's pitch, not its heading: turning is wanted, a nodding view is not.
      const float nod =
          std::abs(glm::degrees(std::asin(Clamp(view.y, -1.0f, 1.0f)) - std::asin(Clamp(last_->View.y, -1.0f, 1.0f))));
      nods_.push_back(nod);
      // Keeps one second of nods, so a single jerk leaves Shake after that time.
      if (std::ssize(nods_) > kFramesPerSecond) nods_.pop_front();
    }
    last_ = Pose{player.Position(), heading, view};
  }

  // The largest change of the view's pitch between two frames of the last second, in degrees.
  float Shake() const { return nods_.empty() ? 0 : *std::ranges::max_element(nods_); }

  float Travel = 0;  // metres a second
  float Turn = 0;    // degrees a second, positive to the right

 private:
  struct Pose {
    Vec3 Place;
    float Heading;
    Vec3 View;
  };

  // Otherwise the way from the old scene's last place to the new one's first would count as travel
  // in one frame.
  void SceneEnded() override { *this = {}; }

  std::optional<Pose> last_;
  std::deque<float> nods_;
};

// Men, animals, guns and vehicles are what is heavy and not a round.
bool IsLost(Ref<Body> body) {
  constexpr float kLightestMan = 40;
  constexpr float kDeepestSinking = 3;
  if (!body->IsRunning() || body->Mass() < kLightestMan || body->Settings().Swept != Sweep::kNone) return false;
  const Vec3 position = body->Position();
  // The sum is finite only if both parts are, so one test catches a NaN or an infinity in the
  // place or in the velocity.
  if (!IsFinite(position + body->Velocity())) return true;
  // Over ground that stands at 10 m, a body is lost below 7 m; the margin lets it sink in a
  // little. Where there is no ground, the last line calls everything lost that is below 0 or does
  // not belong to an airplane.
  if (const std::optional<float> ground = GroundHeight(position)) return position.y < *ground - kDeepestSinking;
  // An airplane may well turn beyond the edge of the map.
  return position.y < 0 || !body->Self().GetInParents<AirplaneControl>();
}

void Apply(GameManager& game, const std::string& key, int value) {
  // Takes a member function that returns a reference to one side's count, and writes the same
  // value to both sides.
  const auto per_side = [&](int& (GameManager::*count)(Side)) {
    for (const Side side : kBothSides) (game.*count)(side) = value;
  };
  // Built anew at each call, because the setters refer to this call's `game` and `value`. Only the
  // one found is run.
  const std::map<std::string_view, std::function<void()>> setters{
      {"side", [&] { game.UnionFaction = value == 2; }},
      {"branch", [&] { game.ArmyBranchType = static_cast<ArmyBranch>(value); }},
      {"difficulty", [&] { game.Mode = static_cast<Difficulty>(value); }},
      {"rank", [&] { game.RankDebug = value; }},
      {"start", [&] { game.StartSector = value; }},
      {"language", [&] { game.Language = static_cast<Language>(value); }},
      {"quality", [&] { Use<Quality>().SetNumber(value); }},
      {"mission", [&] { game.MissionCurrent = value; }},
      {"soldiers", [&] { per_side(&GameManager::SandboxSoldiers); }},
      {"guns", [&] { per_side(&GameManager::SandboxArtillery); }},
      {"tanks", [&] { per_side(&GameManager::SandboxTanks); }},
      {"vehicles", [&] { per_side(&GameManager::SandboxVehicles); }},
      {"planes", [&] { per_side(&GameManager::SandboxAirplanes); }},
      {"terrain", [&] { game.SandboxTerrainType = static_cast<TerrainType>(value); }},
      {"water", [&] { game.SandboxTerrainWater = value; }},
      {"hills", [&] { game.SandboxTerrainHills = value; }},
      {"trees", [&] { game.SandboxTerrainTrees = value; }},
      {"weather", [&] { game.SandboxWeatherFactor = value; }},
  };
  const auto setter = setters.find(key);
  // Ends the script. Settings applied before the unknown one stay in force.
  if (setter == setters.end()) Fail("there is no key \"{}\"", key);
  setter->second();
}

}  // namespace

void EnterBattle(Session& session, const std::string& scene, const std::map<std::string, int>& settings) {
  // A scene asked for earlier comes up first, so that its load does not get mixed with this one.
  // The GameManager must exist afterwards.
  session.FinishLoading();
  GameManager& game = *GameManager::Instance;
  // The menu enters a fixed map as a campaign.
  const bool campaign = settings.contains("mission") || !scene.starts_with("Sandbox");
  // The presence of "mission" decides, not its value: mission=0 makes a campaign even of a scene
  // whose name starts with "Sandbox".
  game.GameMode = campaign ? GameMode::kCampaign : GameMode::kSandbox;
  LoadManager::Instance->LoadingGame = false;

  const std::map<std::string, int> defaults{{"side", 1},  {"branch", 1},   {"difficulty", 1}, {"rank", 0},
                                            {"start", 1}, {"mission", 0},  {"soldiers", 0},   {"guns", 0},
                                            {"tanks", 0}, {"vehicles", 0}, {"planes", 0},     {"terrain", 2},
                                            {"water", 2}, {"hills", 2},    {"trees", 2},      {"weather", 2}};
  // Defaults go first, so a second battle in one script does not inherit the first one's numbers.
  // "language" and "quality" have no default and carry over until set again.
  for (const auto& [key, value] : defaults) Apply(game, key, value);
  for (const auto& [key, value] : settings) Apply(game, key, value);
  // Copies the soldier counts, so it has to come after the settings.
  for (const Side side : kBothSides) game.SandboxTroopDifference(side) = game.SandboxSoldiers(side);
  LoadScene(scene);
  session.FinishLoading();
}

Ref<Object> Player() { return PlayerMotor::Instance ? Ref(PlayerMotor::Instance->Self()) : nullptr; }

void PlacePlayer(Vec3 on_ground) {
  Player()->SetPosition(on_ground);
  // Without this he would keep the speed he had and slide or fall away from the new place.
  PlayerMotor::Instance->PlayerRigidbody->SetVelocity(kZero);
}

void TurnPlayerTo(Vec3 point) {
  // The body turns only on the level, so he stays upright; the head then faces the point itself,
  // height included.
  Player()->FaceAlong(Level(point - Player()->Position()));
  PlayerMotor::Instance->Head->Face(point);
}

void KillSoldiers(const std::vector<Object*>& objects) {
  for (const Object* object : objects) {
    // Looks up through the parents, so a part of a soldier will do as well as the soldier himself.
    // Other objects are skipped.
    if (const Ref<SoldierMotor> soldier = object->GetInParents<SoldierMotor>()) soldier->SoldierDeath();
  }
}

// Called after every frame. If one were left out, two frames of travel would count as one and
// double the speed, and a stronghold taken and retaken in between would go unseen.
void WatchRules() {
  Use<CaptureWatch>().Look();
  Use<PlayerWatch>().Look();
}

// Degrees from the upright of the body that carries the player, or 0 on foot.
float TiltOfMount() {
  // Starts at the parent, so the player's own body is never measured. The nearest carrier with a
  // body counts: 0 is upright, 90 lies on its side.
  for (Ref<Object> carrier = PlayerMotor::Instance->Self().Parent(); carrier; carrier = carrier->Parent()) {
    if (carrier->Get<Body>()) return AngleBetween(carrier->Up(), kUp);
  }
  return 0;
}

// How many vehicles the army lacks of those it started with, until the manager replaces them.
int VehiclesShort(Side side) {
  const Ref<TankManager> tanks = TankManager::Instance;
  if (!tanks) return 0;
  const List<Ref<Object>>& listed = tanks->T26Tanks(side);
  int whole = 0;
  // An entry whose vehicle is gone is null. With 6 at the start and a list of 4 with one null, 3
  // are whole and 3 are short. More vehicles than at the start give 0, not a negative number.
  for (int i = 0; i < listed.Count(); ++i) whole += listed[i] ? 1 : 0;
  return std::max(0, tanks->StartCountT26Tanks(side) - whole);
}

// Gives the same fields in every scene. Where a manager or the player is missing, as in a menu,
// the numbers that rest on them are 0, so readers need not ask whether a field exists.
Fields RuleFields() {
  const Ref<WarManager> war = WarManager::Instance;
  const Ref<PlayerStats> stats = PlayerStats::Instance;
  const std::vector<Ref<SoldierMotor>> men = FindAll<SoldierMotor>();
  const std::vector<Ref<CavalryMotor>> riders = FindAll<CavalryMotor>();
  Fields fields;
  for (const Side side : kBothSides) {
    const auto add = [&](std::string_view name, double value) {
      // The side's own number ends the name, so each side has its field; the sums over both sides
      // come later without a suffix.
      fields.emplace_back(fmt::format("{}_{}", name, static_cast<int>(side)), value);
    };
    int deaths = 0;
    int spawns = 0;
    int strongholds = 0;
    // Without a WarManager the loop does not run and the three sums stay 0. Where there is one,
    // the StrongholdManager has to exist too, as it is used unchecked.
    for (int sector = 1; war && sector <= sectors::kCount; ++sector) {
      deaths += WarManager::In(war->SectorDeaths(side), sector);
      spawns += WarManager::In(war->SectorSpawns(side), sector);
      strongholds += StrongholdManager::Instance->Strongholds(side, sector).Count();
    }
    add("soldiers", std::ranges::count_if(men, [side](Ref<SoldierMotor> man) {
          return man->Self().IsActive() && man->Self().HasTag(tags::Soldier(side));
        }));
    // The dead are told by the faction of their brain, not by their tag, and one without a brain
    // belongs to neither side.
    add("corpses", std::ranges::count_if(men, [side](Ref<SoldierMotor> man) {
          return man->Dead && man->Brain() && man->Brain()->Faction == side;
        }));
    add("riders", std::ranges::count_if(riders, [side](Ref<CavalryMotor> rider) {
          return !rider->Dead && rider->FromCavalryAI->Faction == side;
        }));
    add("deaths", deaths);
    add("spawns", spawns);
    add("strongholds", strongholds);
    add("captures", Use<CaptureWatch>().Taken[side == Side::kSoviet]);
    add("vehicles_short", VehiclesShort(side));
  }
  fields.emplace_back("vehicles_short", VehiclesShort(Side::kFinnish) + VehiclesShort(Side::kSoviet));
  const std::array<int, 2>& taken = Use<CaptureWatch>().Taken;
  fields.emplace_back("captures", taken[0] + taken[1]);
  fields.emplace_back("lost_bodies", std::ranges::count_if(FindAll<Body>(), IsLost));
  fields.emplace_back("player_health", stats ? stats->Health : 0);
  fields.emplace_back("player_kills", stats ? stats->Kills : 0);
  // Needs both the player's stats and the SkillManager, which is looked up apart.
  fields.emplace_back("player_xp", stats && SkillManager::Instance ? SkillManager::Instance->Xp : 0);
  // A rider's own body stands still in the saddle, so his speed is that of his mount.
  const bool carried = stats && PlayerMotor::Instance->Self().Parent();
  // Carried, he has the speed PlayerWatch measured from his change of place; on foot, that of his
  // motor; without a player, 0.
  fields.emplace_back("player_speed", carried ? Use<PlayerWatch>().Travel : stats ? PlayerMotor::Instance->Speed : 0);
  const Vec3 place = stats ? PlayerMotor::Instance->Position() : kZero;
  fields.emplace_back("player_height", place.y - OnGround(place).y);
  constexpr float kNear = 150;  // metres
  std::ptrdiff_t friends = 0;
  if (stats) {
    const Tag ours = tags::Soldier(PlayerSide());
    friends = std::ranges::count_if(men, [&](Ref<SoldierMotor> man) {
      // Counts active soldiers with the tag of the player's side, nearer than 150 m in a straight
      // line.
      return man->Self().IsActive() && man->Self().HasTag(ours) && Distance(man->Position(), place) < kNear;
    });
  }
  fields.emplace_back("friends_near", friends);
  fields.emplace_back("player_turn", Use<PlayerWatch>().Turn);
  fields.emplace_back("player_tilt", stats ? TiltOfMount() : 0);
  fields.emplace_back("view_shake", Use<PlayerWatch>().Shake());
  return fields;
}

// Report calls this just before it measures, with no frame between, so the lines logged match the
// number in lost_bodies.
void LogLostBodies() {
  for (const Ref<Body> body : FindAll<Body>()) {
    if (!IsLost(body)) continue;
    const Vec3 at = body->Position();
    // A body that hangs on another object is logged with that carrier's name, since its own name
    // may not tell which one it was.
    const Ref<Object> carrier = body->Self().Parent();
    Log(fmt::format(R"(lost: "{}" at {:.1f} {:.1f} {:.1f}{}{})", body->Self().Name(), at.x, at.y, at.z,
                    carrier ? fmt::format(R"(, on "{}")", carrier->Name()) : "",
                    body->IsKinematic() ? ", kinematic" : ""));
  }
}

}  // namespace motti::playtest
