/*
 * Runs the service that holds one Profile against real files and checks which record it ends up
 * with. Load tries the main file, then the backup, then makes a fresh record; a main file with
 * unusable content is moved aside under a numbered name. Save and SetRaw write the held record
 * back. The helpers build and read files through the cipher and JsonService directly, so a mistake
 * in the service cannot hide behind its own reading. The last part pairs each kind of damage with
 * each state of the backup.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "SampleRecord.h"
#include "base/BoundedRead.h"
#include "persistence/Base64.h"
#include "persistence/EncryptionUtil.h"
#include "persistence/FilePaths.h"
#include "persistence/LocalPersistentService.h"
#include "support/TempFolder.h"
#include "testing/LogCapture.h"

namespace freecell {
namespace {

namespace fs = std::filesystem;
using sample::Profile;
using testing::ReadBytes;
using testing::WriteBytes;

using Service = LocalPersistentService<Profile>;

// The record the fresh-record path makes in these tests.
Profile Fresh() {
  // Must match what MakeService sets in OnInitDefaultValue; change both together.
  Profile p;
  p.Name = "fresh";
  return p;
}

Profile Stored(std::int32_t level) {
  Profile p = sample::FilledProfile();
  // The level marks the record, so a check can tell which file or step it came from.
  p.Level = level;
  return p;
}

// Each call draws a new IV, so equal records give different bytes. A test that compares bytes must
// keep the string it wrote.
std::string Encrypted(const Profile& p) { return EncryptionUtil::WithSaveKey().Encrypt(JsonService::ToJson(p)); }

// The record a file holds, read the way the game reads it.
std::optional<Profile> FileRecord(const fs::path& path) {
  // Failed decryption and refused JSON both end as an empty optional, so a comparison with a
  // record fails instead of crashing.
  const auto plain = EncryptionUtil::WithSaveKey().Decrypt(ReadBytes(path));
  return plain ? JsonService::ToObject<Profile>(*plain) : std::nullopt;
}

class LocalPersistentServiceTest : public ::testing::Test {
 protected:
  fs::path Main() const { return FilePaths::In(folder_.Path(), FilePaths::Profile); }
  fs::path Backup() const { return FilePaths::In(folder_.Path(), FilePaths::Profile_backup); }
  fs::path Kept(int n) const { return fs::path(Main().string() + ".unreadable-" + std::to_string(n)); }

  Service MakeService() {
    // Construction touches no file, which leaves time to set the callback before Load. Each call
    // acts like a new start of the game on the same folder.
    Service service(Main(), true, Backup());
    service.OnInitDefaultValue = [](Profile& p) { p.Name = "fresh"; };
    return service;
  }

  testing::TempFolder folder_;
  LogCapture log_;
};

TEST_F(LocalPersistentServiceTest, MissingFileGivesFreshRecordWrittenAtOnce) {
  Service service = MakeService();
  EXPECT_FALSE(fs::exists(Main()));  // nothing is read or written before Load
  service.Load();
  EXPECT_EQ(service.Get(), Fresh());
  EXPECT_EQ(FileRecord(Main()), Fresh());
  EXPECT_FALSE(fs::exists(Backup()));

  // Leaving the callback unset is allowed: the record then keeps Profile's initial values.
  Service plain(folder_.Path() / "other", true, {});  // no OnInitDefaultValue
  plain.Load();
  EXPECT_EQ(FileRecord(folder_.Path() / "other"), Profile{});
}

TEST_F(LocalPersistentServiceTest, SavedRecordLoadsInANewService) {
  {
    // The inner scope ends this service first, so the next one can get the record only from disk.
    Service service = MakeService();
    service.Load();
    service.Get() = Stored(9);
    service.Save();
  }
  Service again = MakeService();
  again.Load();
  EXPECT_EQ(again.Get(), Stored(9));
  // The constant starts with a slash, while the folder lists bare names.
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{std::string(FilePaths::Profile.substr(1))});  // no temporary files
}

TEST_F(LocalPersistentServiceTest, LoadKeepsTheHeldRecord) {
  Service service = MakeService();
  service.Load();
  // The file now differs from the held record, so reading it again would show. Load does nothing
  // once a record is held; otherwise it could discard unsaved changes.
  WriteBytes(Main(), Encrypted(Stored(4)));
  service.Load();
  EXPECT_EQ(service.Get(), Fresh());
}

TEST_F(LocalPersistentServiceTest, GetBeforeAnyRecordIsAnInvalidOperation) {
  Service service = MakeService();
  EXPECT_FALSE(service.HasRecord());
  // The three calls differ without a record: Get throws, ToRaw answers "null" and Save does
  // nothing.
  EXPECT_THROW(service.Get(), std::logic_error);
  EXPECT_EQ(service.ToRaw(), "null");
  service.Save();  // nothing to save: no file, no throw
  EXPECT_FALSE(fs::exists(Main()));
}

TEST_F(LocalPersistentServiceTest, ToRawIsTheCompactJson) {
  Service service = MakeService();
  service.Load();
  service.Get() = Stored(3);
  EXPECT_EQ(service.ToRaw(), JsonService::ToJson(Stored(3)));
}

TEST_F(LocalPersistentServiceTest, SetRawHoldsAndSavesTheRecord) {
  Service service = MakeService();
  // No Load comes first: accepted text becomes the held record and is written at once.
  EXPECT_TRUE(service.SetRaw(JsonService::ToJson(Stored(5))));
  EXPECT_EQ(service.Get(), Stored(5));
  EXPECT_EQ(FileRecord(Main()), Stored(5));
}

TEST_F(LocalPersistentServiceTest, SetRawRefusesTextThatIsNotTheRecord) {
  Service service = MakeService();
  service.Load();
  // The encrypted bytes are compared, not the record: saving even the same record again would draw
  // a new IV and change them.
  const std::string before = ReadBytes(Main());
  for (const char* bad : {"", "null", "[1]", R"({"Level":"high"})", "{\"Level\":"}) {
    EXPECT_FALSE(service.SetRaw(bad)) << bad;
    EXPECT_EQ(service.Get(), Fresh());
    EXPECT_EQ(ReadBytes(Main()), before);
  }
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Refused raw content"));
}

TEST_F(LocalPersistentServiceTest, ContentConstructorAlwaysEncrypts) {
  const std::string json = JsonService::ToJson(Stored(6));
  // Given content, the constructor already holds and writes the record, without a Load. The flag
  // does not keep this first write from being encrypted.
  Service service(Main(), json, /*useEncrypt=*/false);
  EXPECT_EQ(service.Get(), Stored(6));
  EXPECT_NE(ReadBytes(Main()), json);
  EXPECT_EQ(FileRecord(Main()), Stored(6));
}

TEST_F(LocalPersistentServiceTest, UnencryptedServiceWritesAndReadsPlainJson) {
  {
    Service service(Main(), false, {});
    service.SetRaw(JsonService::ToJson(Stored(2)));
  }
  // Equal bytes mean that neither IV nor Base64 was added.
  EXPECT_EQ(ReadBytes(Main()), JsonService::ToJson(Stored(2)));
  Service again(Main(), false, {});
  again.Load();
  EXPECT_EQ(again.Get(), Stored(2));
}

TEST_F(LocalPersistentServiceTest, SaveBackupWritesThereAndLoadBackupReadsIt) {
  Service service = MakeService();
  service.Load();
  service.Get() = Stored(8);
  // Writes to the path passed here, whereas LoadBackup below reads the one given at construction;
  // the test uses the same path for both.
  service.SaveBackup(Backup());
  EXPECT_EQ(FileRecord(Backup()), Stored(8));
  EXPECT_EQ(FileRecord(Main()), Fresh());  // the main file is not touched

  Service other = MakeService();
  other.LoadBackup();
  EXPECT_EQ(other.Get(), Stored(8));
}

TEST_F(LocalPersistentServiceTest, EveryUnreadableFileIsKeptBesideWithItsOwnNumber) {
  WriteBytes(Main(), "damaged once");
  MakeService().Load();
  // Replaces the fresh record that the first Load wrote, so the second Load meets damage again
  // while number 1 is taken.
  WriteBytes(Main(), "damaged twice");
  MakeService().Load();
  EXPECT_EQ(ReadBytes(Kept(1)), "damaged once");
  EXPECT_EQ(ReadBytes(Kept(2)), "damaged twice");
  EXPECT_EQ(FileRecord(Main()), Fresh());
}

TEST_F(LocalPersistentServiceTest, FolderThatCannotBeWrittenHoldsTheRecordAndReportsTheFailure) {
  Service service(folder_.Path() / "missing-folder" / "profile", true, {});
  EXPECT_THROW(service.Load(), fs::filesystem_error);
  // The record is in place before the write is tried, so a caller that catches the exception can
  // go on with it.
  EXPECT_TRUE(service.HasRecord());
  EXPECT_THROW(service.Save(), fs::filesystem_error);
}

TEST_F(LocalPersistentServiceTest, TheRecordSaysWhereItCameFrom) {
  Service fresh = MakeService();
  fresh.Load();
  EXPECT_EQ(fresh.RecordOrigin(), Service::Origin::Fresh);
  EXPECT_FALSE(fresh.IsFromFile());

  // Finds the file that the first service wrote on Load, hence MainFile even though the content is
  // the fresh record.
  Service stored = MakeService();
  stored.Load();
  EXPECT_EQ(stored.RecordOrigin(), Service::Origin::MainFile);
  EXPECT_TRUE(stored.IsFromFile());

  WriteBytes(Backup(), Encrypted(Stored(3)));
  WriteBytes(Main(), "damaged");
  Service fromBackup = MakeService();
  fromBackup.Load();
  EXPECT_EQ(fromBackup.RecordOrigin(), Service::Origin::Backup);
  // A record from the backup counts as stored too; only a fresh one does not.
  EXPECT_TRUE(fromBackup.IsFromFile());
}

// A save killed half way leaves ".<name>.XXXXXX" beside the file; the next
// start removes those of the main file and the backup, and nothing else.
TEST_F(LocalPersistentServiceTest, TemporaryFilesOfCutShortSavesAreRemovedAtLoad) {
  WriteBytes(Main(), Encrypted(Stored(4)));
  const std::string name = Main().filename().string();
  WriteBytes(folder_.Path() / ("." + name + ".Ab12Cd"), "half a save");
  WriteBytes(folder_.Path() / ("." + Backup().filename().string() + ".Xy34Zw"), "half a backup");
  // Same shape but another file's name: cleaning up by the pattern alone would delete it.
  WriteBytes(folder_.Path() / ".elsewhere.Ab12Cd", "not ours");
  Service service = MakeService();
  service.Load();
  EXPECT_EQ(service.Get(), Stored(4));
  EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{".elsewhere.Ab12Cd", name}));
  EXPECT_TRUE(log_.Contains(LogLevel::Info, "left by a save that was cut short"));
}

// A profile path that leads to a device or a FIFO never ends or never
// answers: it is refused at once, kept aside, and play starts fresh.
TEST_F(LocalPersistentServiceTest, AFileThatIsNoRegularFileIsRefusedAtOnce) {
  for (const bool fifo : {false, true}) {
    // Clears the fresh file left by the first round. The link set aside in that round stays, so
    // the FIFO gets number 2.
    fs::remove(Main());
    if (fifo) {
      // Opening a FIFO for reading blocks until a writer appears, so its type has to be checked
      // before such an open.
      ASSERT_EQ(::mkfifo(Main().c_str(), 0600), 0);
    } else {
      fs::create_symlink("/dev/zero", Main());
    }
    Service service = MakeService();
    service.Load();
    EXPECT_EQ(service.Get(), Fresh());
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "not a regular file"));
    // symlink_status looks at the entry itself instead of following a link: the main path must now
    // be a real file, and the link or FIFO must have been moved as it was.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Main())));
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(Kept(fifo ? 2 : 1))));
  }
}

TEST_F(LocalPersistentServiceTest, AFileLargerThanAnySaveIsRefused) {
  // One byte over the limit is the smallest size refused. Such content would fail to decrypt
  // anyway, so only the logged reason shows that the size check stopped it.
  WriteBytes(Main(), std::string(kMaxSaveFileBytes + 1, 'A'));
  Service service = MakeService();
  service.Load();
  EXPECT_EQ(service.Get(), Fresh());
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "larger than 1 MB"));
}

// --- Unreadable main files -------------------------------------------------

struct Unreadable {
  const char* name;
  // A function, not a string, so that encryption runs when the test does and not while the table
  // is initialised.
  std::string (*bytes)();
};

std::string Cut(std::string text, void (*change)(std::vector<std::uint8_t>&)) {
  // Requires valid Base64. The result is valid again, so it gets past decoding and is refused only
  // at a later stage.
  std::vector<std::uint8_t> raw = *Base64::Decode(text);
  change(raw);
  return Base64::Encode(raw);
}

// The entries fail at successive stages: Base64, decryption, JSON parsing, then the shape of the
// record. Fifty characters are no multiple of four, so TruncatedText stops at the first. WrongKey
// may by chance pass the padding check, and then its noise fails as JSON. ToObject alone accepts
// "{}" as an initial Profile, so refusing the last two takes a check in the service; without it a
// damaged file would silently count as a new player's record. Levels 30 to 33 differ from the
// backup's 20, so a wrong source shows.
const Unreadable kUnreadable[] = {
    {"Empty", [] { return std::string(); }},
    {"NotBase64", [] { return std::string("{\"Level\":7} is not Base64"); }},
    {"WrongKey",
     [] { return EncryptionUtil(std::string(32, 'w')).Encrypt(JsonService::ToJson(Stored(30))); }},
    {"TruncatedText", [] { return Encrypted(Stored(31)).substr(0, 50); }},
    {"TruncatedBlock", [] { return Cut(Encrypted(Stored(32)), [](auto& b) { b.resize(b.size() - 16); }); }},
    {"BitFlipped", [] { return Cut(Encrypted(Stored(33)), [](auto& b) { b[b.size() - 17] ^= 0x80; }); }},
    {"JsonNull", [] { return EncryptionUtil::WithSaveKey().Encrypt("null"); }},
    {"JsonArray", [] { return EncryptionUtil::WithSaveKey().Encrypt("[]"); }},
    {"JsonOfAnotherShape", [] { return EncryptionUtil::WithSaveKey().Encrypt(R"({"Level":"seven"})"); }},
    // Every save writes every member: an object holding none of them is no record.
    {"JsonEmptyObject", [] { return EncryptionUtil::WithSaveKey().Encrypt("{}"); }},
    {"JsonOfUnknownMembersOnly", [] { return EncryptionUtil::WithSaveKey().Encrypt(R"({"Wevel":7,"Nme":"x"})"); }},
};

// CaseName uses these values as indexes into its name table, so the order must stay the same in
// both.
enum class BackupState { Readable, Missing, Unreadable };

struct UnreadableCase {
  Unreadable file;
  BackupState backup;
};

// Takes the folder, log and helpers from the fixture and adds only the parameter.
class UnreadableMainFile : public LocalPersistentServiceTest,
                           public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableMainFile, EndsInTheBackupOrAFreshRecordAndKeepsTheFile) {
  // Called once and kept: a second call could encrypt with another IV and no longer match the
  // file.
  const std::string original = GetParam().file.bytes();
  WriteBytes(Main(), original);
  const std::string backupBytes = GetParam().backup == BackupState::Readable ? Encrypted(Stored(20)) : "garbage";
  if (GetParam().backup != BackupState::Missing) WriteBytes(Backup(), backupBytes);

  Service service = MakeService();
  service.Load();

  if (GetParam().backup == BackupState::Readable) {
    EXPECT_EQ(service.Get(), Stored(20));
    // After a recovery from the backup the main file is checked only once Save has run; a fresh
    // record, below, must already be there after Load.
    service.Save();
    EXPECT_EQ(FileRecord(Main()), Stored(20));
  } else {
    EXPECT_EQ(service.Get(), Fresh());
    EXPECT_EQ(FileRecord(Main()), Fresh());
  }
  if (GetParam().backup != BackupState::Missing) {
    // Load may read the backup but not change it: even an unreadable one stays in place, byte for
    // byte.
    EXPECT_EQ(ReadBytes(Backup()), backupBytes);
  }

  if (original.empty()) {
    EXPECT_FALSE(fs::exists(Kept(1)));  // nothing to keep
  } else {
    EXPECT_EQ(ReadBytes(Kept(1)), original);
  }
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "is unreadable"));
}

std::vector<UnreadableCase> AllUnreadableCases() {
  std::vector<UnreadableCase> cases;
  for (const Unreadable& file : kUnreadable) {
    // Eleven kinds of damage times three backup states give 33 tests.
    for (const BackupState backup : {BackupState::Readable, BackupState::Missing, BackupState::Unreadable}) {
      cases.push_back({file, backup});
    }
  }
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<UnreadableCase>& info) {
  static const char* const kBackup[] = {"BackupReadable", "NoBackup", "BackupUnreadable"};
  // Test names must be unique and may hold only letters, digits and underscores, for example
  // "BitFlipped_NoBackup".
  return std::string(info.param.file.name) + "_" + kBackup[static_cast<int>(info.param.backup)];
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableMainFile, ::testing::ValuesIn(AllUnreadableCases()), CaseName);

}  // namespace
}  // namespace freecell
