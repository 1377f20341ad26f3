// A process killed at any moment while it saves leaves a save file that loads as a whole
// record, the old one or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "SaveTestSupport.h"

namespace savetest {
namespace {

using namespace OmrikVault;

// A record of a few kilobytes whose fields all follow from one number: a file mixed from two
// writes, or cut short, would show it.
constexpr int kScores = 60;

UserSaveData Generation(int number) {
  UserSaveData record = UserSaveData::CreateNewSaveData();
  for (int i = 0; i < kScores; ++i) record.HighScores.Set("Event" + std::to_string(i), number + i);
  record.SessionCount = number;
  record.ChristmasRewardsClaimed = number;
  return record;
}

[[noreturn]] void SaveForever(int first) {
  DebugUtils::SetFilter(MessageFilter::None);
  for (int number = first;; ++number)
    if (!Serialization::WriteFileToXML(Generation(number), UserSaveDataManager::mFilePath)) _exit(3);
}

TEST_F(SaveFolderTest, AKilledSaveLeavesTheOldOrTheNewRecordWhole) {
  std::mt19937 random(20240305);
  std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
  constexpr int kKills = 300;
  for (bool release : {false, true}) {
    SCOPED_TRACE(release ? "release" : "development");
    UseRelease(release);
    ASSERT_TRUE(Serialization::WriteFileToXML(Generation(0), UserSaveDataManager::mFilePath));
    int lastSeen = 0;
    std::set<int> generations;
    for (int kill = 0; kill < kKills / 2; ++kill) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) SaveForever(lastSeen + 1);
      std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
      ASSERT_EQ(::kill(child, SIGKILL), 0);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself, status " << status;

      SerializationResult<UserSaveData> loaded = Serialization::ReadFileFromXML<UserSaveData>(UserSaveDataManager::mFilePath);
      ASSERT_TRUE(loaded) << "kill " << kill << ": " << loaded.Error();
      ASSERT_EQ(loaded->SessionCount, loaded->ChristmasRewardsClaimed) << "kill " << kill;
      ASSERT_EQ(loaded->HighScores.Count(), static_cast<std::size_t>(kScores));
      ASSERT_EQ(loaded->HighScores.At("Event" + std::to_string(kScores - 1)), loaded->SessionCount + kScores - 1);
      ASSERT_GE(loaded->SessionCount, lastSeen);  // never an older record than one already seen
      lastSeen = loaded->SessionCount;
      generations.insert(lastSeen);
    }
    // For the record only; how many writes finished depends on the machine.
    std::printf("%s: %zu different records seen over %d kills\n", release ? "release" : "development",
                generations.size(), kKills / 2);
  }
}

}  // namespace
}  // namespace savetest
