#pragma once
// The real client against a real server: a server per test (SQLite or
// PostgreSQL), the model of a player, and frames that run what the network
// handed back and move the game clock by one frame each. Short time-outs
// keep the failure cases quick.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "TestServer.h"
#include "testing/ManualScheduler.h"
#include "model/ModelTestSupport.h"
#include "services/online/DatabaseHelper.h"
#include "services/online/MainThreadQueue.h"

namespace freecell::services::testing {

using server::testing::Engine;
using server::testing::TestServer;

class OnlineFixture : public ::testing::TestWithParam<Engine> {
 protected:
  static constexpr long kConnectMs = 500;
  static constexpr long kTotalMs = 1500;

  void SetUp() override {
    server_ = std::make_unique<TestServer>(GetParam());
    world_.M().IdUser = "device0001";
    world_.M().UserName = "Me";
  }

  OnlineSettings Settings() const {
    OnlineSettings settings;
    settings.ApiKey = TestServer::kApiKey;
    settings = settings.WithServer(server_->Base());
    settings.ConnectTimeoutMs = kConnectMs;
    settings.TotalTimeoutMs = kTotalMs;
    return settings;
  }

  // A client as the game makes one, on `folder` (the private data folder).
  std::shared_ptr<DatabaseHelper> MakeClient(GameModel& model, const std::filesystem::path& folder,
                                             OnlineSettings settings) {
    DatabaseHelper::Setup setup;
    setup.Settings = std::move(settings);
    setup.PrivateFolder = folder;
    setup.Scheduler = &scheduler_;
    setup.Post = [this](std::function<void()> call) { queue_.Post(std::move(call)); };
    setup.DeviceReachable = [] { return true; };
    setup.Clock = [this] { return clientSeconds_; };
    auto client = std::make_shared<DatabaseHelper>(model, std::move(setup));
    clients_.push_back(client);
    return client;
  }
  std::shared_ptr<DatabaseHelper> MakeClient() { return MakeClient(world_.M(), world_.Folder.Path(), Settings()); }

  // One frame: the network's hand-overs, then one frame of game time.
  void Frame() {
    queue_.Drain();
    scheduler_.Advance(ManualScheduler::kFrameSeconds);
    ++frames_;
  }

  // Frames until `done` holds; false when it still does not after 20 s of
  // real time (a failing call ends within its time-out, far sooner).
  template <typename Pred>
  bool RunUntil(Pred done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      Frame();
      // Game time runs on at once while nothing is on the wire.
      if (NetworkBusy()) queue_.WaitForPost(std::chrono::milliseconds(1));
    }
    return true;
  }

  bool NetworkBusy() const {
    for (const auto& weak : clients_) {
      if (const auto client = weak.lock(); client && client->InFlight() > 0) return true;
    }
    return false;
  }
  // Frames until every network call of `client` has come back (after two
  // frames, so calls that wait a frame before sending have been sent).
  bool Settle(DatabaseHelper& client) {
    Frame();
    Frame();
    return RunUntil([&] { return client.InFlight() == 0; });
  }

  // Signs `client` in as `id`; the profile read's answer.
  struct ProfileRead {
    int calls = 0;
    bool success = false;
    std::string text;
  };
  ProfileRead SignIn(DatabaseHelper& client, const std::string& id) {
    ProfileRead read;
    client.LoginAnonymous(id, [&read](bool success, const std::string& text) {
      ++read.calls;
      read.success = success;
      read.text = text;
    });
    EXPECT_TRUE(RunUntil([&] { return read.calls > 0 || (client.IsDoneAuth && !client.IsAuthSuccess); }));
    EXPECT_TRUE(Settle(client));
    return read;
  }

  std::unique_ptr<TestServer> server_;
  freecell::testing::ModelWorld world_;
  ManualScheduler scheduler_;
  MainThreadQueue queue_;
  double clientSeconds_ = 1000;
  long frames_ = 0;
  std::vector<std::weak_ptr<DatabaseHelper>> clients_;
};

#define FREECELL_ONLINE_ON_BOTH_ENGINES(Suite)                                                           \
  INSTANTIATE_TEST_SUITE_P(Engines, Suite,                                                               \
                           ::testing::Values(::freecell::server::testing::Engine::Sqlite,               \
                                             ::freecell::server::testing::Engine::Postgres),             \
                           [](const auto& info) { return std::string(EngineName(info.param)); })

}  // namespace freecell::services::testing
