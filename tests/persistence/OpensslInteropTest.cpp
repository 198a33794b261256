// Save files are plain standard crypto: the stock openssl command reads what the
// game writes, and the game reads what openssl writes.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "persistence/Base64.h"
#include "persistence/FilePaths.h"
#include "persistence/LocalPersistentService.h"
#include "persistence/SaveKey.h"
#include "SampleRecord.h"
#include "support/TempFolder.h"

namespace freecell {
namespace {

namespace fs = std::filesystem;
using sample::Profile;
using testing::ReadBytes;
using testing::WriteBytes;

// std::system returns a wait status, not the exit code, so the code has to be unpacked from it. A
// shell ended by a signal gives -1, which cannot be mistaken for a command's own exit code of 0 to
// 255.
int RunShell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The single quotes keep a path with spaces as one shell word. They need a path that has no single
// quote of its own.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class OpensslInteropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (RunShell("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "the openssl command is not installed";
    // Child shells inherit this process's environment, so the scripts and the game's service work
    // from the same key text. A skipped SetUp never gets here, yet TearDown still runs; unsetting
    // an absent variable does nothing.
    setenv("FREECELL_SAVE_KEY", FREECELL_SAVE_KEY_TEXT, 1);
  }
  void TearDown() override { unsetenv("FREECELL_SAVE_KEY"); }

  fs::path Main() const { return FilePaths::In(folder_.Path(), FilePaths::Profile); }
  testing::TempFolder folder_;
};

TEST_F(OpensslInteropTest, StockOpensslDecryptsTheGamesFile) {
  LocalPersistentService<Profile> service(Main());
  ASSERT_TRUE(service.SetRaw(JsonService::ToJson(sample::FilledProfile())));

  const fs::path out = folder_.Path() / "plain.json";
  // The script path is relative, so the test has to run from the directory that holds tests/.
  ASSERT_EQ(RunShell("bash tests/persistence/decrypt-save.sh " + Quoted(Main()) + " > " + Quoted(out)), 0);
  EXPECT_EQ(ReadBytes(out), service.ToRaw());
}

TEST_F(OpensslInteropTest, GameReadsAFileMadeWithStockOpenssl) {
  const std::string ivHex = "000102030405060708090a0b0c0d0e0f";
  const fs::path json = folder_.Path() / "plain.json";
  WriteBytes(json, R"({"Level":44,"Name":"from openssl"})");
  const fs::path script = folder_.Path() / "encrypt.sh";
  // The script takes the folder as $1 and the output file as $2, which must be absolute because of
  // the cd. The key text becomes hex, as -K expects. The octal bytes in iv.bin must match ivHex
  // (\010 is 08, \017 is 0f). pipefail lets a failure anywhere in a pipe reach the exit code
  // checked below.
  WriteBytes(script,
             "set -euo pipefail\n"
             "cd \"$1\"\n"
             "key=$(printf '%s' \"$FREECELL_SAVE_KEY\" | od -An -v -tx1 | tr -d ' \\n')\n"
             "printf '\\000\\001\\002\\003\\004\\005\\006\\007\\010\\011\\012\\013\\014\\015\\016\\017' > iv.bin\n"
             "openssl enc -aes-256-cbc -K \"$key\" -iv " + ivHex + " -in plain.json -out cipher.bin\n"
             "cat iv.bin cipher.bin | openssl base64 -A > \"$2\"\n");
  ASSERT_EQ(RunShell("bash " + Quoted(script) + " " + Quoted(folder_.Path()) + " " + Quoted(Main())), 0);

  LocalPersistentService<Profile> service(Main());
  service.Load();
  // Both values differ from a new Profile's Level 1 and empty Name, so falling back to defaults
  // would fail here.
  EXPECT_EQ(service.Get().Level, 44);
  EXPECT_EQ(service.Get().Name, "from openssl");
}

}  // namespace
}  // namespace freecell
