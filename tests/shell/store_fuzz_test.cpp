// Damaged stores against the whole game. From a real saved campaign of each side, each key is set in turn to a value
// that no save writes, and the file itself is cut short or has a byte flipped. Whatever it holds, the game must reach
// the battle or the start menu in time, with no fault, and keep every key that the damage did not touch.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "content/scenes/scenes.h"
#include "economy/build_manager.h"
#include "platform/store/store.h"
#include "player/player_motor.h"
#include "shell/campaign_keys.h"
#include "shell/campaign_record.h"
#include "shell/game_manager.h"
#include "shell/save_manager.h"
#include "shell/start_menu_control.h"

namespace motti {
namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::string;

enum class Damage { kHuge, kNegative, kZero, kNaN, kWrongType, kOverlong };
constexpr Damage kDamages[] = {Damage::kHuge, Damage::kNegative,  Damage::kZero,
                               Damage::kNaN,  Damage::kWrongType, Damage::kOverlong};
constexpr std::string_view kDamageNames[] = {"huge", "negative", "zero", "NaN", "the wrong type", "overlong"};

constexpr float kMenuSeconds = 5;    // of game time, from the splash to the start menu
constexpr float kBattleSeconds = 8;  // from Continue to the battle
constexpr float kPlaySeconds = 1;    // in the battle, past the restoring of the strongholds

Store::Value Damaged(const Store::Value& value, Damage damage) {
  const bool whole = std::holds_alternative<int>(value);
  switch (damage) {
    case Damage::kHuge:
      return whole ? Store::Value(std::numeric_limits<int>::max()) : Store::Value(std::numeric_limits<float>::max());
    case Damage::kNegative:
      return whole ? Store::Value(std::numeric_limits<int>::min()) : Store::Value(-std::numeric_limits<float>::max());
    case Damage::kZero:
      return whole ? Store::Value(0) : Store::Value(0.0f);
    case Damage::kNaN:
      return std::numeric_limits<float>::quiet_NaN();
    case Damage::kWrongType:
      return std::holds_alternative<std::string>(value) ? Store::Value(7) : Store::Value(std::string("7"));
    case Damage::kOverlong:
      return std::string(1 << 16, '9');
  }
  return value;
}

// NaN is one value here, as a save that wrote it would read it back.
bool Same(const Store::Value& a, const Store::Value& b) {
  const float* x = std::get_if<float>(&a);
  const float* y = std::get_if<float>(&b);
  if (x && y && std::isnan(*x) && std::isnan(*y)) return true;
  return a == b;
}

Bytes ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

Store::Values ValuesIn(const std::string& file) {
  const World world({.StoreFile = file});
  return Use<Store>().All();
}

void WriteValues(const std::string& file, const Store::Values& values) {
  std::filesystem::remove(file);
  const World world({.StoreFile = file});
  for (const auto& [key, value] : values) {
    std::visit(
        [&, &key = key]<class T>(const T& each) {
          if constexpr (std::is_same_v<T, int>) Use<Store>().SetInt(key, each);
          if constexpr (std::is_same_v<T, float>) Use<Store>().SetFloat(key, each);
          if constexpr (std::is_same_v<T, std::string>) Use<Store>().SetString(key, each);
        },
        value);
  }
  ASSERT_TRUE(Use<Store>().Save());
}

class StoreFuzzTest : public testing::Test {
 protected:
  // What a run of the game made of a store.
  struct Outcome {
    std::string Scene;
    int Faults = 0;
    bool Told = false;  // of a save set aside
    double Seconds = 0;
  };

  void SetUp() override {
    folder_ = testing::TempDir() + "motti-fuzz-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder_.data()));
    file_ = folder_ + "/store.sqlite";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  static bool RunUntil(World& world, float seconds, const std::function<bool()>& done) {
    for (const double end = world.Time() + seconds; !done(); world.Advance()) {
      if (world.Time() > end) return false;
    }
    return true;
  }
  static bool InScene(World& world, std::string_view name) {
    return world.SceneName() == name && !world.IsLoadPending();
  }

  // A campaign begun from the menu, with a structure in its build log, and saved from the battle.
  void SaveCampaign(Side side) {
    std::filesystem::remove(file_);
    World world({.Seed = 3, .Scenes = GameScenes(), .StoreFile = file_});
    world.LoadScene(0);
    ASSERT_TRUE(RunUntil(world, kMenuSeconds, [&] { return InScene(world, "StartMenu"); }));
    world.Guard("enlisting", [side] {
      StartMenuControl& menu = *StartMenuControl::Instance;
      menu.StartGameButtonClick();
      menu.SideButtonClick(side);
      menu.BranchButtonClick(ArmyBranch::kInfantry);
      menu.ConfirmBranch();
      menu.JoinArmyButtonClick();
    });
    ASSERT_TRUE(RunUntil(world, kBattleSeconds, [&] { return InScene(world, "SandboxMain"); }));
    world.RunFor(1);
    world.Guard("saving", [] {
      BuildManager& builder = *BuildManager::Instance;
      builder.BuildTypeNr.Add(0);
      builder.BuildPos.Add(PlayerMotor::Instance->Position() + Vec3{6, 0, 6});
      builder.BuildRot.Add({0, 45, 0});
      SaveManager::Instance->SaveConstructedStructures();
      SaveManager::Instance->SaveGame();
      SaveManager::Instance->SaveToDisk();
    });
    ASSERT_EQ(world.FaultCount(), 0);
  }

  // From the splash screen, Continue with the side's campaign if the menu offers it.
  Outcome Play(Side side) {
    const Clock::time_point began = Clock::now();
    Outcome outcome;
    World world({.Seed = 5, .Scenes = GameScenes(), .StoreFile = file_});
    world.LoadScene(0);
    if (RunUntil(world, kMenuSeconds, [&] { return InScene(world, "StartMenu"); })) {
      outcome.Scene = "StartMenu";
      outcome.Told = StartMenuControl::Instance->SetAsideNotice->IsShown();
      if (HasSavedCampaign(side)) {
        world.Guard("continuing", [side] {
          StartMenuControl::Instance->LoadGameButtonClick();
          StartMenuControl::Instance->LoadSavedGameButtonClick(side);
        });
        outcome.Scene = "";
        if (RunUntil(world, kBattleSeconds, [&] { return InScene(world, "SandboxMain"); })) {
          world.RunFor(kPlaySeconds);
          outcome.Scene = world.SceneName();
        }
      }
    }
    outcome.Faults = world.FaultCount();
    outcome.Seconds = std::chrono::duration<double>(Clock::now() - began).count();
    return outcome;
  }

  // A saved campaign of the side, and what a run of the game does to it undamaged.
  struct Campaign {
    Bytes File;
    Store::Values Values;
    std::set<std::string> Rewritten;  // keys that the run itself writes
    double Seconds = 0;               // that the run takes
  };

  const Campaign& CampaignOf(Side side) {
    static std::map<Side, Campaign> made;
    if (const auto found = made.find(side); found != made.end()) return found->second;
    Campaign campaign;
    SaveCampaign(side);
    campaign.File = ReadBytes(file_);
    campaign.Values = ValuesIn(file_);
    const Outcome outcome = Play(side);
    EXPECT_EQ(outcome.Scene, "SandboxMain");
    EXPECT_EQ(outcome.Faults, 0);
    campaign.Seconds = outcome.Seconds;
    const Store::Values after = ValuesIn(file_);
    for (const auto& [key, value] : campaign.Values) {
      const auto found = after.find(key);
      if (found == after.end() || !Same(found->second, value)) campaign.Rewritten.insert(key);
    }
    return made.emplace(side, std::move(campaign)).first->second;
  }

  // Plays the store that is in the file, and tells whether the game set it aside.
  bool PlayDamaged(Side side, const Campaign& campaign, const std::string& what, std::string_view scene = {}) {
    const Bytes damaged = ReadBytes(file_);
    const Outcome outcome = Play(side);
    EXPECT_EQ(outcome.Faults, 0) << what;
    if (scene.empty()) {
      EXPECT_TRUE(outcome.Scene == "SandboxMain" || outcome.Scene == "StartMenu") << what << ": " << outcome.Scene;
    } else {
      EXPECT_EQ(outcome.Scene, scene) << what;
    }
    // Generous, for a busy machine: what it guards against is a load of minutes.
    EXPECT_LT(outcome.Seconds, 5 * campaign.Seconds + 5) << what;
    const std::string aside = file_ + ".unreadable";
    const bool set_aside = std::filesystem::exists(aside);
    EXPECT_EQ(outcome.Told, set_aside) << what;
    if (set_aside) {
      EXPECT_EQ(ReadBytes(aside), damaged) << what;
      std::filesystem::remove(aside);
    }
    return set_aside;
  }

  // Every key but those is still there as it was saved. Returns how many of those were changed.
  static int ChangedKeys(const Campaign& campaign, const Store::Values& after, const std::string& what,
                         const std::set<std::string>& spared = {}) {
    int changed = 0;
    for (const auto& [key, value] : campaign.Values) {
      if (spared.contains(key) || campaign.Rewritten.contains(key)) continue;
      const auto found = after.find(key);
      changed += found == after.end() || !Same(found->second, value);
    }
    EXPECT_GE(after.size(), campaign.Values.size() - spared.size()) << what;
    return changed;
  }

  using KeyDamage = std::pair<std::string, Damage>;

  // Several keys at once, so that a run of the game tries many. The slot flag goes alone, as without it there is no
  // campaign to continue.
  void DamageKeys(Side side, const std::vector<KeyDamage>& damages) {
    const Campaign& campaign = CampaignOf(side);
    Store::Values values = campaign.Values;
    std::string what;
    for (const auto& [key, damage] : damages) {
      values[key] = Damaged(values[key], damage);
      what += fmt::format("{}{} set to {}", what.empty() ? "" : ", ", key, kDamageNames[static_cast<int>(damage)]);
    }
    WriteValues(file_, values);
    const bool slot = damages.front().first == SlotKey(side);
    EXPECT_FALSE(PlayDamaged(side, campaign, what, slot ? "StartMenu" : "SandboxMain")) << what;
    std::set<std::string> spared;
    for (const auto& [key, damage] : damages) spared.insert(key);
    EXPECT_EQ(ChangedKeys(campaign, ValuesIn(file_), what, spared), 0) << what;
  }

  // Every key of the side's campaign, each with one damage, `together` at a time.
  void DamageEveryKey(Side side, Generator& chance, std::size_t together) {
    int turn = chance.Int(0, 6);
    std::vector<KeyDamage> batch;
    for (const auto& [key, value] : CampaignOf(side).Values) {
      if (key == SlotKey(side)) {
        DamageKeys(side, {{key, kDamages[turn++ % 6]}});
        continue;
      }
      batch.emplace_back(key, kDamages[turn++ % 6]);
      if (batch.size() == together) DamageKeys(side, std::exchange(batch, {}));
    }
    if (!batch.empty()) DamageKeys(side, batch);
  }

  void DamageFiles(Side side, Generator& chance, int rounds) {
    const int size = static_cast<int>(CampaignOf(side).File.size());
    for (int round = 0; round < rounds; ++round) {
      DamageFile(side, chance.Int(1, size), std::nullopt);
      DamageFile(side, size, std::pair{static_cast<std::size_t>(chance.Int(0, size)), chance.Int(0, 8)});
    }
  }

  // Cut short to `length` bytes, or with one bit flipped at `flip`.
  void DamageFile(Side side, std::size_t length, std::optional<std::pair<std::size_t, int>> flip) {
    const Campaign& campaign = CampaignOf(side);
    Bytes bytes = campaign.File.substr(0, length);
    if (flip) bytes[flip->first] = static_cast<char>(bytes[flip->first] ^ (1 << flip->second));
    WriteBytes(file_, bytes);
    const std::string what = flip ? fmt::format("bit {} of byte {} flipped", flip->second, flip->first)
                                  : fmt::format("cut to {} bytes", length);
    if (PlayDamaged(side, campaign, what)) return;
    // Read whole, then: a flip may have changed one value, but nothing else is lost.
    EXPECT_LE(ChangedKeys(campaign, ValuesIn(file_), what), flip ? 1 : 0) << what;
  }

  std::string folder_;
  std::string file_;
};

// Each key once, the damage turning with the key, and a few files cut short or flipped, from each side's campaign.
// Under the sanitizers, where a battle takes ten times as long to load, the keys go in fewer stores.
TEST_F(StoreFuzzTest, NoKeyOrDamagedByteFoolsTheGame) {
#ifdef __SANITIZE_ADDRESS__
  constexpr std::size_t kKeysAtOnce = 100;
  constexpr int kFileRounds = 1;
#else
  constexpr std::size_t kKeysAtOnce = 8;
  constexpr int kFileRounds = 3;
#endif
  Generator chance(24);
  for (const Side side : kBothSides) {
    DamageEveryKey(side, chance, kKeysAtOnce);
    DamageFiles(side, chance, kFileRounds);
  }
}

// Every key with every damage, one at a time, and many more files cut short or flipped: some minutes.
class StoreFuzzLong : public StoreFuzzTest {};

TEST_F(StoreFuzzLong, EveryKeyWithEveryDamage) {
  Generator chance(2024);
  for (const Side side : kBothSides) {
    for (const Damage damage : kDamages) {
      for (const auto& [key, value] : CampaignOf(side).Values) DamageKeys(side, {{key, damage}});
    }
    DamageFiles(side, chance, 40);
  }
}

}  // namespace
}  // namespace motti
