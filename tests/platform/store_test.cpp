/*
 * Checks that saved values survive a normal exit, a kill in the middle of a save, a damaged file
 * and a full disk. Each World opened on the same file plays one run of the game, and closing it
 * saves, so the tests open worlds one after another in their own scopes. Records give a single
 * edition number to all their keys, which lets a reader tell a whole record from a mixture of two
 * saves.
 */
#include "platform/store/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/core.h"

namespace motti {
namespace {

class StoreTest : public testing::Test {
 protected:
  static constexpr int kKeys = 300;

  // The folder name holds the process id, so test processes running side by side do not share
  // files.
  StoreTest() { std::filesystem::create_directories(folder_); }
  ~StoreTest() override { std::filesystem::remove_all(folder_); }

  static bool SaveRecord(int edition, int keys = kKeys) {
    for (int key = 0; key < keys; ++key) Use<Store>().SetInt(fmt::format("Key{}", key), edition);
    return Use<Store>().Save();
  }
  void WriteRecord(int edition) {
    World world({.StoreFile = file_});
    ASSERT_TRUE(SaveRecord(edition));
  }
  // The edition that a new run finds, or -1 if the record is not whole.
  int ReadRecord() {
    World world({.StoreFile = file_});
    const Store::Values& values = Use<Store>().All();
    const auto same = [&](const auto& entry) { return entry.second == values.begin()->second; };
    // The size is compared first, so begin() is never read on an empty store.
    return values.size() == kKeys && std::ranges::all_of(values, same) ? Use<Store>().GetInt("Key0") : -1;
  }

  const std::string folder_ = fmt::format("{}motti-store-{}", testing::TempDir(), getpid());
  const std::string file_ = folder_ + "/store.db";
};

TEST_F(StoreTest, ANormalExitSavesAndTheWrongTypeReadsAsAbsent) {
  {
    World world({.StoreFile = file_});
    Use<Store>().SetInt("Rank", 3);
    Use<Store>().SetFloat("Xp", 0.1f);
    // The quote, semicolon and dashes must come back as plain text.
    Use<Store>().SetString("Name", "Häyrinen'; --");
  }
  World world({.StoreFile = file_});
  const Store& store = Use<Store>();
  EXPECT_EQ(store.GetInt("Rank"), 3);
  EXPECT_EQ(store.GetFloat("Xp"), 0.1f);
  EXPECT_EQ(store.GetString("Name"), "Häyrinen'; --");
  EXPECT_EQ(store.GetFloat("Rank", -1), -1);
  EXPECT_EQ(store.GetInt("Name"), 0);
}

TEST_F(StoreTest, AProcessKilledWhileSavingLeavesAWholeRecord) {
  // Gives the first round a whole record to find even if the child dies before its first save.
  WriteRecord(0);
  Generator chance(1);
  for (int round = 0; round < 25; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      World world({.StoreFile = file_});
      for (int edition = 1;; ++edition) SaveRecord(edition);
    }
    // The fixed seed repeats the same delays, 1 to 30 ms, on each run. SIGKILL lets no destructor
    // tidy up, and waitpid makes sure the child is gone before the file is read.
    usleep(chance.Int(1000, 30000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_GE(ReadRecord(), 0) << round;
  }
}

TEST_F(StoreTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
  WriteRecord(1);
  std::filesystem::resize_file(file_, std::filesystem::file_size(file_) / 2);
  EXPECT_EQ(ReadRecord(), -1);
  std::ofstream(file_) << "not a store at all";
  WriteRecord(2);

  EXPECT_EQ(ReadRecord(), 2);
  // The first file kept its size, so the second, 18 bytes long, went under a new name instead of
  // replacing it.
  EXPECT_GT(std::filesystem::file_size(file_ + ".unreadable"), 1000u);
  EXPECT_EQ(std::filesystem::file_size(file_ + ".unreadable-2"), 18u);
}

// A few bytes short, the quick check of the file still passes, but an index would misread a key.
TEST_F(StoreTest, AFileCutByAFewBytesIsSetAsideAndThePlayerToldOnce) {
  for (const int cut : {1, 2, 3, 4}) {
    WriteRecord(cut);
    {
      World world({.StoreFile = file_});
      EXPECT_FALSE(Use<Store>().TakeSetAsideNotice());
    }
    std::filesystem::resize_file(file_, std::filesystem::file_size(file_) - cut);
    const auto cut_size = std::filesystem::file_size(file_);
    {
      World world({.StoreFile = file_});
      EXPECT_TRUE(Use<Store>().All().empty()) << cut;
      EXPECT_TRUE(Use<Store>().TakeSetAsideNotice()) << cut;
      EXPECT_FALSE(Use<Store>().TakeSetAsideNotice()) << cut;
    }
    EXPECT_EQ(std::filesystem::file_size(file_ + ".unreadable"), cut_size);
    // Frees the name, or the next round's file would be set aside as ".unreadable-2".
    std::filesystem::remove(file_ + ".unreadable");
  }
}

TEST_F(StoreTest, AFailedSaveSaysSoAndCostsNothing) {
  {
    World world({.StoreFile = folder_ + "/no/such/folder/store.db"});
    EXPECT_FALSE(SaveRecord(1));
  }
  WriteRecord(1);
  // A limit on the size of files stands for a full disk.
  const auto save_on_a_full_disk = [&] {
    // Ignored, the signal no longer kills the process, and a write past the limit fails with an
    // error instead. EXPECT_EXIT runs this in a child process, so the limit does not reach the
    // other tests.
    signal(SIGXFSZ, SIG_IGN);
    const rlim_t room = std::filesystem::file_size(file_) * 2;
    const rlimit limit{room, room};
    setrlimit(RLIMIT_FSIZE, &limit);
    World world({.StoreFile = file_});
    // 50 * 300 = 15,000 keys must outgrow twice the present file. _exit skips the world's
    // destructor, and with it a second save.
    _exit(SaveRecord(2, 50 * kKeys) ? 0 : 1);
  };
  EXPECT_EXIT(save_on_a_full_disk(), testing::ExitedWithCode(1), "cannot save");
  EXPECT_EQ(ReadRecord(), 1);
}

}  // namespace
}  // namespace motti
