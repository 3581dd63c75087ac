// The two programs, run as a player and a script would run them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

struct Outcome {
  int Status = 0;
  std::string Output;  // of both streams
};

// The programs stand beside this one.
std::filesystem::path ProgramsFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

Outcome RunShell(const std::string& command) {
  FILE* pipe = popen(("PATH='" + ProgramsFolder().string() + "':$PATH; " + command + " 2>&1").c_str(), "r");
  Outcome outcome;
  for (int letter; (letter = std::fgetc(pipe)) != EOF;) outcome.Output += static_cast<char>(letter);
  const int status = pclose(pipe);
  outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

Outcome Play(const std::string& script, const std::string& options = "") {
  return RunShell("printf '" + script + "' | playtest " + options + " -");
}

void ExpectOneLineOfFailure(const Outcome& outcome, const std::string& words) {
  EXPECT_EQ(outcome.Status, 1) << outcome.Output;
  EXPECT_EQ(outcome.Output.find('\n'), outcome.Output.size() - 1) << outcome.Output;
  EXPECT_NE(outcome.Output.find(words), std::string::npos) << outcome.Output;
}

TEST(Playtest, ABadLineIsNamedInOneLine) {
  for (const std::string line :
       {"dance", "wait soon", "wait 0 1", "tap \"Nothing\"", "tap \"Open", "battle Nowhere", "expect scene Nowhere",
        "expect faults > 0", "until 0.2 text \"Never\"", "until 0.2 played \"Never\""}) {
    ExpectOneLineOfFailure(Play("# a comment\n" + line + "\nreport\n"), "line 2: " + line + ": ");
  }
}

TEST(Playtest, ASeedReplaysExactly) {
  const auto hash = [](const char* seed) {
    const Outcome outcome =
        Play("battle SandboxMain soldiers=10\nstick left 0 1\nwait 10\nreport\n", std::string("--seed ") + seed);
    EXPECT_EQ(outcome.Status, 0) << outcome.Output;
    return outcome.Output.substr(outcome.Output.find("state_hash"));
  };
  EXPECT_EQ(hash("7"), hash("7"));
  EXPECT_NE(hash("7"), hash("8"));
}

// Within the minute the soldiers talk, and the rules wait for each line to end: without the bank its takes are made
// on the spot. The other heap gives every object another address and fills what it hands out. The last run reads the
// script from a file, as the long battles do, from another folder, in a bare environment with another language and
// time zone and with nothing on its input.
TEST(Playtest, ASeedReplaysWithoutTheSoundBankOverAnotherHeapAndHoweverItIsStarted) {
  const std::string script = "battle SandboxMain soldiers=40\nwait 60\nreport\n";
  const auto hash = [](const std::string& command) {
    const Outcome outcome = RunShell(command);
    EXPECT_EQ(outcome.Status, 0) << outcome.Output;
    return outcome.Output.substr(outcome.Output.find("state_hash"));
  };
  const auto piped = [&](const std::string& program) { return "printf '" + script + "' | " + program + " --seed 7 -"; };
  const std::filesystem::path bare = testing::TempDir() + "motti-bankless-" + std::to_string(getpid());
  std::filesystem::create_directories(bare);
  std::filesystem::copy_file(ProgramsFolder() / "playtest", bare / "playtest");
  const std::string banked = hash(piped("playtest"));
  EXPECT_EQ(hash(piped((bare / "playtest").string())), banked) << "without the sound bank";
  EXPECT_EQ(hash(piped("GLIBC_TUNABLES=glibc.malloc.tcache_count=0 MALLOC_PERTURB_=165 playtest")), banked)
      << "another heap";
  const std::string file = (bare / "battle.play").string();
  RunShell("printf '" + script + "' > " + file);
  EXPECT_EQ(hash("cd / && env -i PATH=\"$PATH\" ASAN_OPTIONS=\"$ASAN_OPTIONS\" LANG=fi_FI.UTF-8 LC_ALL=ru_RU.UTF-8 "
                 "TZ=Asia/Kathmandu playtest --seed 7 " +
                 file + " < /dev/null"),
            banked)
      << "from a file, elsewhere, in another environment";
  std::filesystem::remove_all(bare);
}

// The physics shares its loops over the helpers in pieces that do not depend on how many there are, and gathers what
// they find in order: the fullest battle, with every kind of body, plays to the same state on any number of threads.
TEST(Playtest, TheFullestBattleReplaysOnAnyNumberOfThreads) {
  const auto hash = [](int threads) {
    const Outcome outcome =
        Play("battle SandboxMain soldiers=152 guns=30 tanks=30 vehicles=30 planes=30 terrain=1\nwait 5\nreport\n",
             "--threads " + std::to_string(threads));
    EXPECT_EQ(outcome.Status, 0) << outcome.Output;
    return outcome.Output.substr(outcome.Output.find("state_hash"));
  };
  const std::string alone = hash(0);
  for (const int threads : {1, 3}) EXPECT_EQ(hash(threads), alone) << threads << " helpers";
}

TEST(Playtest, ANewProcessTakesUpTheSavedCampaign) {
  const std::string store = testing::TempDir() + "motti-campaign-" + std::to_string(getpid());
  const Outcome first =
      Play("battle SandboxMain mission=2 side=2 branch=5 rank=4\ntap Menu\ntap QuitToMenu\n", "--store " + store);
  EXPECT_EQ(first.Status, 0) << first.Output;
  const Outcome second = Play(
      "until 2 scene StartMenu\ntap LoadCampaign\nexpect text \"Rank: 4\"\ntap LoadSovietUnion\n"
      "until 2 text \"Soviet Sniper\"\nuntil 10 text Kollaa\n",
      "--store " + store);
  EXPECT_EQ(second.Status, 0) << second.Output;
  std::filesystem::remove(store);
}

TEST(Playtest, TakingPicturesChangesNothing) {
  const auto hash = [](const std::string& halfway) {
    const Outcome outcome =
        Play("battle SandboxMain soldiers=20 guns=2 tanks=2 planes=1\nwait 5\n" + halfway + "wait 5\nreport\n");
    EXPECT_EQ(outcome.Status, 0) << outcome.Output;
    return outcome.Output.substr(outcome.Output.find("state_hash"));
  };
  EXPECT_EQ(hash(""), hash("shot /dev/null\n"));
}

// A frame's time on the main thread's own clock cannot exceed its time on the wall, frame by frame, so neither can any
// share of the frames; a clock of the whole process would also count the renderer's and the sound's threads. The frames
// of a `listen` are timed too, as the game's frames with a sound device.
TEST(Playtest, FramesOnTheThreadsClockAreNoLongerThanOnTheWall) {
  const Outcome outcome = Play("battle SandboxMain soldiers=20 tanks=2\nwait 5\nreport\nlisten 2\nreport\n");
  ASSERT_EQ(outcome.Status, 0) << outcome.Output;
  std::istringstream lines(outcome.Output);
  int reports = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("{")) continue;
    SCOPED_TRACE(++reports);
    const auto field = [&](const std::string& name) {
      const std::size_t at = line.find("\"" + name + "\": ");
      EXPECT_NE(at, std::string::npos) << name << " is not reported";
      return at == std::string::npos ? 0 : std::stod(line.substr(at + name.size() + 4));
    };
    for (const std::string share : {"p50", "p99"}) {
      SCOPED_TRACE(share);
      const double cpu = field("frame_cpu_ms_" + share);
      EXPECT_GT(cpu, 0);
      // The report rounds each to a microsecond.
      EXPECT_LE(cpu, field("frame_ms_" + share) + 0.002);
    }
  }
  EXPECT_EQ(reports, 2);
}

TEST(Motti, SaysSoWhenThereIsNoDisplay) {
  ExpectOneLineOfFailure(RunShell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 motti"),
                         "no display");
}

}  // namespace
