// Where the client looks for the services: build defaults, the environment,
// --server, and what counts as a usable setting.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "services/online/OnlineSettings.h"

namespace freecell::services {
namespace {

// The defaults are read before the variables are set, so the second FromBuild shows what the
// environment alone changes.
TEST(OnlineSettingsTest, TheBuildPointsAtLoopbackAndTheEnvironmentOverrides) {
  const OnlineSettings defaults = OnlineSettings::FromBuild();
  EXPECT_EQ(defaults.Problem(), "");
  EXPECT_TRUE(defaults.IsLoopback());

  // The environment belongs to the whole process, so both variables are removed right after the
  // read and before the checks. Left set, they would leak into later FromBuild calls.
  setenv("FREECELL_ONLINE_DB_BASE", "https://db.example.test/", 1);
  setenv("FREECELL_API_KEY", "from-env", 1);
  const OnlineSettings overridden = OnlineSettings::FromBuild();
  unsetenv("FREECELL_ONLINE_DB_BASE");
  unsetenv("FREECELL_API_KEY");
  EXPECT_EQ(overridden.DbBase, "https://db.example.test");
  EXPECT_EQ(overridden.ApiKey, "from-env");
  EXPECT_EQ(overridden.AuthBase, defaults.AuthBase);
  // One remote base is enough: AuthBase still has its loopback default, yet the settings as a
  // whole no longer count as loopback.
  EXPECT_FALSE(overridden.IsLoopback());
}

// The trailing slash is dropped from each base, so a path that starts with a slash can be appended
// without doubling it.
TEST(OnlineSettingsTest, WithServerSetsEveryBase) {
  const OnlineSettings settings = OnlineSettings::FromBuild().WithServer("http://127.0.0.1:9000/");
  EXPECT_EQ(settings.AuthBase, "http://127.0.0.1:9000");
  EXPECT_EQ(settings.TokenBase, "http://127.0.0.1:9000");
  EXPECT_EQ(settings.DbBase, "http://127.0.0.1:9000");
}

TEST(OnlineSettingsTest, Problems) {
  struct Case {
    const char* name;
    std::string base;
    std::string key;
    bool usable;
    bool loopback;
  };
  // The two answers are independent: without a key the loopback address is unusable but still
  // loopback. A base ending in "?x=" is refused because a path appended to it would land in the
  // query.
  const Case cases[] = {
      {"loopback address", "http://127.0.0.1:8765", "k", true, true},
      {"localhost", "http://localhost:8765", "k", true, true},
      {"IPv6 loopback", "http://[::1]:8765", "k", true, true},
      {"remote https", "https://db.example.test", "k", true, false},
      {"no key", "http://127.0.0.1:8765", "", false, true},
      {"another scheme", "file:///etc/passwd", "k", false, false},
      {"empty", "", "k", false, false},
      {"a query smuggled in", "http://127.0.0.1:8765?x=", "k", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnlineSettings settings = OnlineSettings{}.WithServer(c.base);
    settings.ApiKey = c.key;
    EXPECT_EQ(settings.Problem().empty(), c.usable) << settings.Problem();
    EXPECT_EQ(settings.IsLoopback(), c.loopback);
  }
}

}  // namespace
}  // namespace freecell::services
