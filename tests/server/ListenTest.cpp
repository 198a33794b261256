// One server per port: a second one on a port in use refuses to start
// rather than sharing the port's connections.
#include <gtest/gtest.h>

#include "TestServer.h"
#include "support/TempFolder.h"

namespace freecell::server::testing {
namespace {

TEST(ListenTest, ASecondServerOnAPortInUseRefusesToStart) {
  TestServer first(Engine::Sqlite);
  freecell::testing::TempFolder folder;
  ServerSettings settings;
  settings.DataFolder = folder.Path();
  settings.ApiKey = "k";
  settings.Port = first.Port();
  EXPECT_THROW(ServerApp second(settings), std::runtime_error);
}

}  // namespace
}  // namespace freecell::server::testing
