/*
 * Places what the player has chosen to build. Build either digs or schedules BuildNumber, which
 * looks up the row, takes the price, spawns the structure and logs it. BuildFence goes its own way
 * and chains wire sections, with ChainSection fitting each to the one before. Both ways write
 * ActiveBuildObject, so an ordinary structure can become the start of a fence line. LoadBuild puts
 * one stored structure back.
 */
#include "economy/build_manager.h"

#include "artillery/crewed_weapon.h"
#include "common/sectors.h"
#include "economy/build_table.h"
#include "economy/res_manager.h"
#include "infantry/soldier_manager.h"
#include "platform/physics/physics.h"
#include "platform/store/store.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "player/skill_draw.h"
#include "shell/campaign_keys.h"
#include "shell/game_manager.h"
#include "shell/messages.h"
#include "shell/war_manager.h"
#include "terrain/terrain_mod_manager.h"
#include "vehicles/tanks/tank_motor.h"

namespace motti {

namespace {

constexpr float kSkillChance = 0.15f;
constexpr float kDigReach = 2;
constexpr float kDigChargeTime = 1;
constexpr int kCampHealing = 50;
constexpr int kFullHealth = 100;

constexpr float kSectionLength = 5.5f;
constexpr float kChainReach = 6;     // farther from the last section, a new line begins
constexpr float kSharpestBend = 30;  // a sharper turn of the player leaves the line straight

void MayLearn(float SkillManager::*skill, std::string_view english, std::string_view russian) {
  if (random::Chance(kSkillChance)) DrawSkillGain({{skill, kOtherwise, english, russian}});
}

// An own gun passes through two of these tests: it takes the player's side and also gives the
// chance to learn. A plain gun gives only the chance.
void ApplyExtra(BuildExtra extra, Object& built) {
  using enum BuildExtra;
  if (extra == kVehicleSector) built.GetInChildren<TankMotor>()->Sector = WarManager::Instance->ActiveSector;
  if (extra == kOwnGun) built.GetInChildren<CrewedWeapon>()->Faction = PlayerSide();
  if (extra == kGun || extra == kOwnGun) MayLearn(&SkillManager::Metallurgy, "Metallurgy+", "металлургия+");
}

// The key joins stem, axis and entry, so "BuildPos" with entry 3 reads BuildPosX3, BuildPosY3 and
// BuildPosZ3, each under the player's side.
Vec3 StoredVector(std::string_view stem, int entry) {
  const auto read = [&](char axis) {
    return Use<Store>().GetFloat(CampaignKey(PlayerSide(), fmt::format("{}{}{}", stem, axis, entry)));
  };
  return {read('X'), read('Y'), read('Z')};
}

}  // namespace

// The offset is in the player's own frame, so it turns with the player. Only the heading is passed
// on, which keeps the structure upright.
Object& BuildManager::PlaceByPlayer(const Template* prefab, Vec3 offset, float turn) {
  const PlayerMotor& player = *PlayerMotor::Instance;
  return Spawn(prefab, player.Self().ToWorld(offset), FromHeading(player.RotationY + turn));
}

void BuildManager::Build() {
  if (Dig) {
    DigAhead();
  } else if (ActivePrefab) {
    MayLearn(&SkillManager::Engineering, "Engineering+", "инженерия+");
    CallAfter<&BuildManager::BuildNumber>(0, ActivePrefabNumber);
  }
}

void BuildManager::BuildNumber(int number) {
  const BuildRow& row = BuildRowOf(number);
  if (!row.Builds() || !ActivePrefab) return;
  // Payment is the last test, so nothing is taken for a row that builds nothing. If it fails, the
  // row's text is shown and nothing is spawned.
  if (!ResManager::Instance->Pay(row.PriceFor(PlayerSide(), *this))) {
    ShowText(row.WhenShort.English, row.WhenShort.Russian);
    return;
  }

  Object& built = PlaceByPlayer(ActivePrefab, row.Offset, row.Turn);
  ActiveBuildObject = built;
  ApplyExtra(row.Extra, built);
  if (row.Logged) {
    // The three lists grow together, so one index finds type, place and angles of the same
    // structure.
    BuildTypeNr.Add(ActivePrefabNumber);
    BuildPos.Add(built.Position());
    BuildRot.Add(built.Angles());
  }
  if (row.Extra == BuildExtra::kCamp) SettleCamp();
}

void BuildManager::SettleCamp() {
  PlayerStats& stats = *PlayerStats::Instance;
  stats.HealthBoost = true;
  // Health of 30 becomes 80 and 70 becomes 100. The test leaves health above 100 alone, which the
  // cap would otherwise cut down.
  if (stats.Health < kFullHealth) stats.Health = std::min(stats.Health + kCampHealing, kFullHealth);
  stats.HealthUpdate();
  ShowText("Health regained", "Здоровье восстановлено");

  const PlayerMotor& player = *PlayerMotor::Instance;
  const float x = random::Float(-2, 2);
  const float z = random::Float(-2, 2);
  // From here on ActiveBuildObject is the musician and no longer the camp.
  ActiveBuildObject = Spawn(SoldierManager::Instance->MusicianBanjo(PlayerSide()),
                            AboveGround(player.Position() + Vec3{x, 0, z}), FromHeading(player.RotationY));
}

void BuildManager::DigAhead() {
  const Vec3 point = PlayerMotor::Instance->Self().ToWorld(kForward * kDigReach);
  TerrainModManager& ground = *TerrainModManager::Instance;
  if (!ground.TerrainMain) return;
  ground.Dig(point, ground.TerrainMain, kDigChargeTime);
  ground.DigTextureChange(point);
}

void BuildManager::BuildFence() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  const float heading = player.Self().Heading();
  // What was placed last becomes the link for the new section. With nothing placed yet, the line
  // takes the player's heading.
  if (ActiveBuildObject) {
    LastBuildObject = ActiveBuildObject;
  } else {
    LineRotationY = heading;
  }

  Object& section = Spawn(BarbedWireTripod, player.PlayerPos, FromAngles(player.SlopeAngle - 90, heading, 0));
  ActiveBuildObject = section;
  if (!LastBuildObject) {
    LastBuildObject = section;
  } else if (Distance(player.PlayerPos, LastBuildObject->Position()) >= kChainReach) {
    LineRotationY = player.RotationY;
  } else {
    ChainSection(section, heading);
  }
}

void BuildManager::ChainSection(Object& section, float heading) {
  // Looks down along the section's own axis and skips the section itself. If no ground is hit, the
  // former SlopeAngle stays in use.
  if (const auto ground = CastRay(section.Position(), -section.Up(), 1.5f, LayerSet::All(), &section)) {
    SlopeAngle = AngleBetween(ground->Normal, Level(section.Forward()));
  }
  if (std::abs(LineRotationY - heading) < kSharpestBend) LineRotationY = heading;
  // Level ground measures 90 and gives no pitch; a climb of 10 degrees measures 100 and gives -10,
  // nose up. Zero counts as not measured and lies level.
  const float pitch = SlopeAngle == 0 ? 0 : 90 - SlopeAngle;
  // The section moves to 5.5 ahead of the last one, wherever the player stands within reach, so
  // the wire has no gaps.
  section.SetPose(LastBuildObject->ToWorld(kForward * kSectionLength), FromAngles(pitch, LineRotationY, 0));
}

// ActivePrefabNumber must be set before the call, as it picks the prefab.
void BuildManager::LoadBuild(int buildcount, int activeprefabnumber) {
  Log(fmt::format("LOADBUILD ATTEMPT :{}", activeprefabnumber));
  if (!PrefabList.HasIndex(ActivePrefabNumber) || !PrefabList[ActivePrefabNumber]) return;
  const Vec3 position = StoredVector("BuildPos", buildcount);
  // Place and angles are added together below, so a single value that is not finite rejects the
  // entry.
  const Vec3 angles = StoredVector("BuildRot", buildcount);
  // A place that no save wrote reads as none, and the structure as never built.
  if (!IsFinite(position + angles) || Length(position) >= sectors::kFarthestPlace) return;
  LoadBuildObject = Spawn(PrefabList[ActivePrefabNumber], position, FromAngles(angles));
}

}  // namespace motti
