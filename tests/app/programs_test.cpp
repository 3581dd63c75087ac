// The two programs, run as a player and a script would run them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Outcome {
  int Status = 0;
  std::string Output;  // of both streams
};

// The programs stand beside this one.
Outcome RunShell(const std::string& command) {
  const std::string folder = std::filesystem::canonical("/proc/self/exe").parent_path();
  FILE* pipe = popen(("PATH='" + folder + "':$PATH; " + command + " 2>&1").c_str(), "r");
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

TEST(Motti, SaysSoWhenThereIsNoDisplay) {
  ExpectOneLineOfFailure(RunShell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 motti"),
                         "no display");
}

}  // namespace
