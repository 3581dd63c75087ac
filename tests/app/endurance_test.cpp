// Whole battles played through the script tool, for faults that only time shows: memory that creeps up from one
// load to the next, and a replay that drifts. They take minutes, so they run only with the long battles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

namespace {

// The script tool stands beside this program; its status and both its streams.
std::pair<int, std::string> Play(const std::string& script, const std::string& seed) {
  const std::string folder = std::filesystem::canonical("/proc/self/exe").parent_path();
  const std::string file = testing::TempDir() + "motti-endurance-" + std::to_string(getpid()) + "-" + seed + ".play";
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

// What every load holds must not grow: the bytes in use from the allocator, per scene, and the objects. The resident
// size is held only to a ceiling, since how many freed pages the heap keeps follows its layout, and that turns on
// trifles: two runs of this script, alike to the byte in use, once kept 4 MB apart at the same load because a report
// had printed a timing with one digit more.
TEST(Endurance, FiftyLoadsDoNotGrowMemory) {
  constexpr int kLoads = 50;
  constexpr int kWarmLoads = 18;  // three rounds of the six scenes fill the pools and caches
  constexpr double kHeapLeewayMb = 1;
  constexpr double kObjectLeeway = 1.1;    // the battle's first five seconds vary with the stream of chance
  constexpr double kResidentLeewayMb = 8;  // twice the widest swing the heap's layout has shown
  const std::vector<std::string> scenes{"GameMain side=1 start=2",      "Naykkijarvi side=2 start=8",
                                        "Suomussalmi side=1 start=1",   "Tolvajarvi side=2 start=6",
                                        "TolvajarviAir side=1 start=7", "SandboxMain soldiers=20 tanks=2 planes=2"};
  std::string script;
  for (int load = 0; load < kLoads; ++load) script += "battle " + scenes[load % scenes.size()] + "\nwait 5\nreport\n";
  const auto [status, output] = Play(script, "3");
  ASSERT_EQ(status, 0) << output;
  const auto numbers = [&output](const std::string& name) {
    std::vector<double> values;
    for (const std::string& value : Field(output, name)) values.push_back(std::stod(value));
    return values;
  };
  const std::vector<double> heap = numbers("heap_mb");
  const std::vector<double> objects = numbers("objects");
  const std::vector<double> resident = numbers("rss_mb");
  ASSERT_EQ(heap.size(), kLoads) << output;
  ASSERT_EQ(objects.size(), kLoads) << output;
  ASSERT_EQ(resident.size(), kLoads) << output;
  std::vector<double> warm_heap(scenes.size());
  std::vector<double> warm_objects(scenes.size());
  for (int load = 0; load < kWarmLoads; ++load) {
    warm_heap[load % scenes.size()] = std::max(warm_heap[load % scenes.size()], heap[load]);
    warm_objects[load % scenes.size()] = std::max(warm_objects[load % scenes.size()], objects[load]);
  }
  const double warm_resident = *std::max_element(resident.begin(), resident.begin() + kWarmLoads);
  for (int load = kWarmLoads; load < kLoads; ++load) {
    SCOPED_TRACE("load " + std::to_string(load + 1) + ", " + scenes[load % scenes.size()]);
    EXPECT_LE(heap[load], warm_heap[load % scenes.size()] + kHeapLeewayMb);
    EXPECT_LE(objects[load], warm_objects[load % scenes.size()] * kObjectLeeway);
    EXPECT_LE(resident[load], warm_resident + kResidentLeewayMb);
  }
}

// An hour of the reference battle with the player idle, on two seeds at once. The dead are cleared once nobody draws
// them, so for forty minutes the objects follow the armies' strength and stay near what the battle held at minute 10;
// with 2718 the dead once piled up in front of the idle player. The slowest frames are printed beside them, for the
// record only: a loaded machine decides those.
TEST(Endurance, AnHourOfBattleStaysBounded) {
  constexpr int kReports = 6;
  constexpr int kBoundedReports = 4;
  constexpr double kMostGrowth = 1.25;
  std::string script = "battle SandboxMain soldiers=150 guns=10 tanks=10 vehicles=5 planes=5 terrain=1\n";
  for (int report = 0; report < kReports; ++report) script += "wait 600\nreport\n";
  const std::string seeds[] = {"8086", "2718"};
  std::vector<std::future<std::pair<int, std::string>>> battles;
  for (const std::string& seed : seeds) battles.push_back(std::async(std::launch::async, Play, script, seed));
  for (int battle = 0; battle < std::ssize(battles); ++battle) {
    SCOPED_TRACE("seed " + seeds[battle]);
    const auto [status, output] = battles[battle].get();
    ASSERT_EQ(status, 0) << output;
    const std::vector<std::string> objects = Field(output, "objects");
    const std::vector<std::string> slowest = Field(output, "frame_ms_p99");
    const std::vector<std::string> slowest_cpu = Field(output, "frame_cpu_ms_p99");
    const std::vector<std::string> soldiers[] = {Field(output, "soldiers_1"), Field(output, "soldiers_2")};
    const std::vector<std::string> corpses[] = {Field(output, "corpses_1"), Field(output, "corpses_2")};
    ASSERT_EQ(objects.size(), kReports) << output;
    std::cout << "seed " << seeds[battle]
              << "\nminute  objects  p99 ms  p99 ms of CPU  Finns living/dead  Soviets living/dead\n";
    for (int report = 0; report < kReports; ++report) {
      std::cout << (report + 1) * 10 << "  " << objects[report] << "  " << slowest[report] << "  "
                << slowest_cpu[report] << "  " << soldiers[0][report] << "/" << corpses[0][report] << "  "
                << soldiers[1][report] << "/" << corpses[1][report] << "\n";
      if (report < kBoundedReports) {
        EXPECT_LE(std::stod(objects[report]), std::stod(objects[0]) * kMostGrowth) << "minute " << (report + 1) * 10;
      }
    }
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
