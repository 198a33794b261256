// The schema steps: applied once, in order, and never run backwards.
#include <gtest/gtest.h>

#include "Migrations.h"
#include "PostgresCluster.h"
#include "PostgresConnection.h"
#include "SqliteConnection.h"
#include "TestServer.h"
#include "support/TempFolder.h"

namespace freecell::server::testing {
namespace {

// Applies the schema steps to an empty database on SQLite and on Postgres and checks the versions
// recorded in it. Within one test every connection leads to the same database, so a second Apply
// acts like another server starting on a schema that is already there. A separate test checks the
// numbering of the steps themselves.
class MigrationsTest : public ::testing::TestWithParam<Engine> {
 protected:
  // The Postgres database is created on the first call and its name kept, so later calls reach the
  // same one. Process id and count keep names apart on the shared cluster, as in
  // migrations_4711_2.
  std::unique_ptr<SqlConnection> Connect() {
    if (GetParam() == Engine::Sqlite) return std::make_unique<SqliteConnection>(folder_.Path() / "db.sqlite3");
    if (database_.empty()) {
      database_ = SharedPostgresCluster().CreateDatabase("migrations_" + std::to_string(getpid()) + "_" +
                                                         std::to_string(++count_));
    }
    return std::make_unique<PostgresConnection>(SharedPostgresCluster().Url(database_));
  }

  freecell::testing::TempFolder folder_;
  std::string database_;
  // Static because each test gets a new fixture object; an ordinary member would start again at 0
  // and repeat a name.
  static inline int count_ = 0;
};

TEST_P(MigrationsTest, AFreshDatabaseReachesTheNewestStepAndStaysThere) {
  auto connection = Connect();
  EXPECT_EQ(Migrations::Apply(*connection), Migrations::NewestVersion());
  EXPECT_EQ(Migrations::Apply(*Connect()), Migrations::NewestVersion()) << "a second server finds nothing to do";
  const auto rows = connection->Query("SELECT version FROM schema_migrations ORDER BY version");
  ASSERT_EQ(rows.size(), Migrations::All().size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i][0], std::to_string(Migrations::All()[i].Version));
}

TEST_P(MigrationsTest, ADatabaseFromANewerServerIsLeftAlone) {
  auto connection = Connect();
  Migrations::Apply(*connection);
  // Records a step one above the newest known here, as a later server would have left it. Apply
  // must then throw instead of working on a schema it does not know.
  connection->Execute("INSERT INTO schema_migrations (version, name, applied) VALUES ($1, $2, $3)",
                      {std::int64_t{Migrations::NewestVersion() + 1}, std::string("from the future"), std::int64_t{0}});
  EXPECT_THROW(Migrations::Apply(*Connect()), std::runtime_error);
}

TEST(MigrationStepsTest, AreNumberedUpwardsWithoutGaps) {
  int expected = 1;
  for (const Migration& step : Migrations::All()) EXPECT_EQ(step.Version, expected++) << step.Name;
}

INSTANTIATE_TEST_SUITE_P(Engines, MigrationsTest, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto& info) { return std::string(EngineName(info.param)); });

}  // namespace
}  // namespace freecell::server::testing
