// Whole battles played through the script tool, for faults that only time shows: memory that creeps up from one
// load to the next, and a replay that drifts. They take minutes, so they run only with the long battles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

// The script tool stands beside this program; its status and both its streams.
std::pair<int, std::string> Play(const std::string& script, const std::string& seed) {
  const std::string folder = std::filesystem::canonical("/proc/self/exe").parent_path();
  const std::string file = testing::TempDir() + "motti-endurance-" + std::to_string(getpid()) + ".play";
  if (FILE* out = std::fopen(file.c_str(), "w")) {
    std::fputs(script.c_str(), out);
    std::fclose(out);
  }
  FILE* pipe = popen((folder + "/playtest --seed " + seed + " " + file + " 2>&1").c_str(), "r");
  std::string output;
  for (int letter; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
  const int status = pclose(pipe);
  std::filesystem::remove(file);
  return {status, output};
}

// Every value of one field, in the order the reports came.
std::vector<std::string> Field(const std::string& output, const std::string& name) {
  const std::regex pattern("\"" + name + "\": \"?([^,\"}]+)");
  std::vector<std::string> values;
  for (auto match = std::sregex_iterator(output.begin(), output.end(), pattern); match != std::sregex_iterator();
       ++match) {
    values.push_back((*match)[1]);
  }
  return values;
}

// Freed pages go back to the system unevenly, so one scene may weigh a little more each round; what counts is that
// no load ever needs more than the warm rounds did.
TEST(Endurance, FiftyLoadsDoNotGrowMemory) {
  constexpr int kLoads = 50;
  constexpr int kWarmLoads = 18;  // three rounds of the six scenes fill the pools and caches
  constexpr double kLeewayMb = 1;
  const std::vector<std::string> scenes{"GameMain side=1 start=2",      "Naykkijarvi side=2 start=8",
                                        "Suomussalmi side=1 start=1",   "Tolvajarvi side=2 start=6",
                                        "TolvajarviAir side=1 start=7", "SandboxMain soldiers=20 tanks=2 planes=2"};
  std::string script;
  for (int load = 0; load < kLoads; ++load) script += "battle " + scenes[load % scenes.size()] + "\nwait 5\nreport\n";
  const auto [status, output] = Play(script, "3");
  ASSERT_EQ(status, 0) << output;
  std::vector<double> memory;
  for (const std::string& megabytes : Field(output, "rss_mb")) memory.push_back(std::stod(megabytes));
  ASSERT_EQ(memory.size(), kLoads) << output;
  const double warm = *std::max_element(memory.begin(), memory.begin() + kWarmLoads);
  for (int load = kWarmLoads; load < kLoads; ++load) {
    EXPECT_LE(memory[load], warm + kLeewayMb) << "load " << load + 1 << ", " << scenes[load % scenes.size()];
  }
}

TEST(Endurance, AWholeBattleReplaysWithAndWithoutPictures) {
  // Six game minutes of fighting with the player's fingers on the sticks and buttons, pictures taken or not.
  const auto battle = [](const std::string& look) {
    std::string script = "battle Naykkijarvi side=1 start=8 branch=1\n";
    for (int minute = 0; minute < 6; ++minute) script += look + "wait 40\nmonkey 20 sparing \"QuitToMenu\"\n";
    return script + "report\n";
  };
  std::vector<std::string> hashes;
  for (const char* look : {"", "", "shot /dev/null\n"}) {
    const auto [status, output] = Play(battle(look), "5");
    EXPECT_EQ(status, 0) << output;
    const std::vector<std::string> hash = Field(output, "state_hash");
    ASSERT_EQ(hash.size(), 1U) << output;
    hashes.push_back(hash[0]);
  }
  EXPECT_EQ(hashes[0], hashes[1]) << "the same seed and script played out differently";
  EXPECT_EQ(hashes[0], hashes[2]) << "taking pictures changed the battle";
}

}  // namespace
