/*
 * Checks that integer preferences kept in a JSON file outlive the store that wrote them, and that
 * a damaged file or a failed write loses as little as possible. A restart is played out by letting
 * one PreferencesStore go and opening another on the same folder, so the values have to come from
 * disk. Damage is staged by putting raw bytes, a link or a leftover file in the folder before the
 * store is opened. The fixture's folder and log capture are shared by the stores within one test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/FilePaths.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/PreferencesStore.h"
#include "support/TempFolder.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

class PreferencesStoreTest : public ::testing::Test {
 protected:
  fs::path File() const { return FilePaths::In(folder_.Path(), FilePaths::Preferences); }
  testing::TempFolder folder_;
  LogCapture log_;
};

TEST_F(PreferencesStoreTest, ValuesSurviveANewStoreOnTheSameFolder) {
  {
    // The inner block ends this store's life, so the second store cannot be answered from the
    // first one's memory.
    PreferencesStore store(folder_.Path());
    store.SetInt(PreferenceKeys::KEY_FIRST_INIT, 1);
    store.SetInt(PreferenceKeys::KEY_TOTALDEALPLAYED, 41);
    store.SetInt(PreferenceKeys::KEY_TOTALDEALPLAYED, 42);
    store.SetInt("Negative", -7);
  }
  PreferencesStore again(folder_.Path());
  EXPECT_EQ(again.GetInt(PreferenceKeys::KEY_FIRST_INIT), 1);
  EXPECT_EQ(again.GetInt(PreferenceKeys::KEY_TOTALDEALPLAYED), 42);
  EXPECT_EQ(again.GetInt("Negative"), -7);
  EXPECT_EQ(again.FilePath(), File());
}

TEST_F(PreferencesStoreTest, AbsentKeysGiveTheDefault) {
  PreferencesStore store(folder_.Path());
  // GetInt alone cannot tell a stored 0 from a missing key; HasKey can.
  EXPECT_FALSE(store.HasKey(PreferenceKeys::ForceDeleteProfile));
  EXPECT_EQ(store.GetInt(PreferenceKeys::ForceDeleteProfile), 0);
  EXPECT_EQ(store.GetInt(PreferenceKeys::ForceDeleteProfile, 3), 3);
  EXPECT_FALSE(fs::exists(File()));  // reading writes nothing
}

TEST_F(PreferencesStoreTest, DeletionsSurviveANewStore) {
  {
    PreferencesStore store(folder_.Path());
    store.SetInt("A", 1);
    store.SetInt("B", 2);
    store.DeleteKey("A");
  }
  {
    PreferencesStore store(folder_.Path());
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_EQ(store.GetInt("B"), 2);
    store.DeleteAll();
    // A write straight after DeleteAll must reach the file too: the third store finds this key but
    // not B.
    store.SetInt(PreferenceKeys::ForceDeleteProfile, 1);
  }
  PreferencesStore store(folder_.Path());
  EXPECT_FALSE(store.HasKey("B"));
  EXPECT_EQ(store.GetInt(PreferenceKeys::ForceDeleteProfile), 1);
}

TEST_F(PreferencesStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  // Valid JSON is not enough: an array or a bare string at the top level is as unreadable as plain
  // text or an object cut short.
  for (const char* bad : {"not json", "[1,2]", "{\"A\":1", "\"text\""}) {
    WriteBytes(File(), bad);
    {
      PreferencesStore store(folder_.Path());
      EXPECT_FALSE(store.HasKey("A")) << bad;
      store.SetInt("Z", 9);
    }
    EXPECT_EQ(ReadBytes(fs::path(File().string() + ".unreadable-1")), bad);
    EXPECT_EQ(PreferencesStore(folder_.Path()).GetInt("Z"), 9);
    // Frees the -1 name, so the next bad text can be looked for under the same suffix.
    fs::remove(fs::path(File().string() + ".unreadable-1"));
  }
}

TEST_F(PreferencesStoreTest, EntriesThatAreNotIntegersAreSkippedAndTheRestKept) {
  // 4294967296 is 2 to the 32nd and does not fit a 32-bit integer; cut down to 32 bits it would
  // pass as 0. Likewise 1.5 must not turn into 1, so the check is that the keys are absent.
  WriteBytes(File(), R"({"A":1,"B":"x","C":1.5,"D":4294967296,"E":-2,"F":null})");
  PreferencesStore store(folder_.Path());
  EXPECT_EQ(store.GetInt("A"), 1);
  EXPECT_EQ(store.GetInt("E"), -2);
  for (const char* skipped : {"B", "C", "D", "F"}) EXPECT_FALSE(store.HasKey(skipped)) << skipped;
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "\"B\""));
}

TEST_F(PreferencesStoreTest, FailedWriteKeepsTheValueAndSaveTriesAgain) {
  const fs::path data = folder_.Path() / "data";
  fs::create_directory(data);
  PreferencesStore store(data);
  // The store opens while its folder exists and then loses it, so the next write has nowhere to
  // go.
  fs::remove_all(data);

  store.SetInt(PreferenceKeys::KEY_TUTORIAL, 1);
  EXPECT_EQ(store.GetInt(PreferenceKeys::KEY_TUTORIAL), 1);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Could not write the preferences"));
  EXPECT_FALSE(store.Save());

  fs::create_directory(data);
  // No second SetInt is made: Save has to write the value still held in memory.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(PreferencesStore(data).GetInt(PreferenceKeys::KEY_TUTORIAL), 1);
}

TEST_F(PreferencesStoreTest, ALinkToADeviceIsRefusedAndTheStoreStartsEmpty) {
  // /dev/zero never reaches an end, so reading it like a file would not finish.
  fs::create_symlink("/dev/zero", File());
  PreferencesStore store(folder_.Path());
  EXPECT_FALSE(store.HasKey(PreferenceKeys::KEY_FIRST_INIT));
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "not a regular file"));
  store.SetInt("A", 1);
  // The value can only come back if the write put a regular file in place of the link; bytes
  // written through to the device would be lost.
  EXPECT_EQ(PreferencesStore(folder_.Path()).GetInt("A"), 1);
}

TEST_F(PreferencesStoreTest, TemporaryFilesOfCutShortWritesAreRemovedAtStart) {
  WriteBytes(File(), R"({"A":1})");
  WriteBytes(folder_.Path() / ".preferences.json.q1W2e3", "{\"A\":");
  PreferencesStore store(folder_.Path());
  EXPECT_EQ(store.GetInt("A"), 1);
  // Comparing the whole listing shows that the half-written file is gone and nothing new was left
  // behind.
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"preferences.json"});
}

}  // namespace
}  // namespace freecell
