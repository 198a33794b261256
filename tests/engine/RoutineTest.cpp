#include "engine/Routine.h"

#include <string>
#include <thread>
#include <vector>

#include "LoopFixture.h"
#include "engine/Behaviour.h"

namespace freecell::engine {
namespace {

class RoutineTest : public LoopTest {
 protected:
  RoutineScheduler& Scheduler() { return loop_.Routines(); }
  std::vector<std::string> log_;
};

// Counts its live copies, to see that stopping destroys a routine's locals.
struct Probe {
  explicit Probe(int& alive) : alive_(alive) { ++alive_; }
  ~Probe() { --alive_; }
  int& alive_;
};

Routine ThreeSteps(std::vector<std::string>& log) {
  log.push_back("start");
  co_await NextFrame{};
  log.push_back("next frame");
  co_await Seconds{0.3f};
  log.push_back("0.3 s later");
}

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitThenFrameByFrame) {
  Scheduler().Start(ThreeSteps(log_));
  EXPECT_EQ(log_, (std::vector<std::string>{"start"}));
  Step(0.1f);
  EXPECT_EQ(log_.back(), "next frame");
  Step(0.1f);
  Step(0.1f);
  EXPECT_EQ(log_.size(), 2u);
  Step(0.1f);  // 0.3 s after the wait began
  EXPECT_EQ(log_.back(), "0.3 s later");
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

Routine WaitZero(int& resumed) {
  co_await Seconds{0.0f};
  ++resumed;
}

TEST_F(RoutineTest, ZeroSecondWaitResumesOneFrameLaterNeverAtOnce) {
  int resumed = 0;
  Scheduler().Start(WaitZero(resumed));
  EXPECT_EQ(resumed, 0);
  Step(0.0f);  // even a frame that takes no time
  EXPECT_EQ(resumed, 1);
}

Routine WaitFor(bool& flag, int& resumed) {
  co_await Until{[&flag] { return flag; }};
  ++resumed;
}

TEST_F(RoutineTest, UntilIsCheckedAtOnceThenEveryFrame) {
  bool already = true, later = false;
  int resumedAlready = 0, resumedLater = 0;
  Scheduler().Start(WaitFor(already, resumedAlready));
  Scheduler().Start(WaitFor(later, resumedLater));
  EXPECT_EQ(resumedAlready, 1);
  Step(0.1f);
  EXPECT_EQ(resumedLater, 0);
  later = true;
  Step(0.1f);
  EXPECT_EQ(resumedLater, 1);
}

Routine Forever(int& alive, int& ticks) {
  Probe probe(alive);
  for (;;) {
    co_await NextFrame{};
    ++ticks;
  }
}

TEST_F(RoutineTest, StoppingAnOwnerStopsAllItsRoutinesAndNoOthers) {
  int alive = 0, ticksA = 0, ticksB = 0;
  RoutineOwner a(&Scheduler()), b(&Scheduler());
  a.Start(Forever(alive, ticksA));
  a.Start(Forever(alive, ticksA));
  b.Start(Forever(alive, ticksB));
  Step(0.1f);
  EXPECT_EQ(alive, 3);
  a.StopAll();
  EXPECT_EQ(alive, 1);  // stopped routines' locals are gone
  EXPECT_EQ(a.RunningCount(), 0u);
  Step(0.1f);
  EXPECT_EQ(ticksA, 2);
  EXPECT_EQ(ticksB, 2);
  b.StopAll();
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
  int alive = 0, ticks = 0;
  {
    RoutineOwner owner(&Scheduler());
    owner.Start(Forever(alive, ticks));
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
  Step(0.1f);
  EXPECT_EQ(ticks, 0);
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child starts");
  co_await Seconds{0.2f};
  log.push_back("child ends");
}

Routine Parent(std::vector<std::string>& log, int& alive) {
  Probe probe(alive);
  log.push_back("parent starts");
  co_await Child(log);
  log.push_back("parent resumes");
}

TEST_F(RoutineTest, AwaitingARoutineResumesWhenItEnds) {
  int alive = 0;
  Scheduler().Start(Parent(log_, alive));
  EXPECT_EQ(log_, (std::vector<std::string>{"parent starts", "child starts"}));
  Step(0.1f);
  Step(0.1f);
  EXPECT_EQ(log_, (std::vector<std::string>{"parent starts", "child starts", "child ends", "parent resumes"}));
  EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, StoppingTheOwnerStopsAParentAndTheRoutineItWaitsOn) {
  int alive = 0;
  RoutineOwner owner(&Scheduler());
  owner.Start(Parent(log_, alive));
  owner.StopAll();
  Step(0.5f);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"parent starts", "child starts"}));
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

Routine StopsItself(RoutineOwner& owner, std::vector<std::string>& log) {
  log.push_back("before");
  owner.StopAll();
  log.push_back("still running until the next wait");
  co_await NextFrame{};
  log.push_back("never");
}

TEST_F(RoutineTest, ARoutineThatStopsItsOwnerEndsAtItsNextWait) {
  RoutineOwner owner(&Scheduler());
  owner.Start(StopsItself(owner, log_));
  Step(0.1f);
  EXPECT_EQ(log_.back(), "still running until the next wait");
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, HandleStopsOneRoutine) {
  int alive = 0, ticks = 0;
  RoutineHandle handle = Scheduler().Start(Forever(alive, ticks));
  EXPECT_TRUE(handle.IsRunning());
  handle.Stop();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(alive, 0);
}

class Ticker : public Behaviour {
 public:
  explicit Ticker(int& ticks) : ticks_(ticks) {}
  void Begin() { StartRoutine(Loop()); }

 private:
  Routine Loop() {
    for (;;) {
      co_await NextFrame{};
      ++ticks_;
    }
  }
  int& ticks_;
};

TEST_F(RoutineTest, BehaviourRoutinesStopWhenItsNodeIsDeactivated) {
  int ticks = 0;
  Node* node = Root().CreateChild("View");
  auto& ticker = node->Add<Ticker>(ticks);
  ticker.Begin();
  Step(0.1f);
  EXPECT_EQ(ticks, 1);
  node->SetActive(false);
  Step(0.1f);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(ticker.RoutineCount(), 0u);
}

// ---- delayed calls ------------------------------------------------------------

class DelayCallTest : public LoopTest {
 protected:
  DelayCall& Delays() { return loop_.Delays(); }
};

TEST_F(DelayCallTest, ZeroDelayRunsOneFrameLaterNeverAtOnce) {
  int calls = 0;
  Delays().DelayAction(0.0f, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  Step(0.0f);
  EXPECT_EQ(calls, 1);
  Step(1.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayCallTest, DelayCountsFromTheFrameAfterTheCall) {
  int calls = 0;
  Delays().DelayAction(0.2f, [&] { ++calls; });
  Step(0.5f);  // the one-frame wait, however long that frame was
  EXPECT_EQ(calls, 0);
  Step(0.1f);
  EXPECT_EQ(calls, 0);
  Step(0.1f);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayCallTest, DueCallsRunInOrderAndNewOnesWait) {
  std::vector<int> order;
  Delays().DelayAction(0.1f, [&] {
    order.push_back(1);
    Delays().DelayAction(0.0f, [&] { order.push_back(3); });
  });
  Delays().DelayAction(0.0f, [&] { order.push_back(2); });
  Step(0.1f);
  EXPECT_EQ(order, (std::vector<int>{2}));
  Step(0.1f);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  Step(0.1f);
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST_F(DelayCallTest, PostedCallsFromAnotherThreadRunOnTheNextFrame) {
  int calls = 0;
  std::thread worker([&] { Delays().Post([&] { ++calls; }); });
  worker.join();
  EXPECT_EQ(calls, 0);
  Step(0.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayCallTest, TheLoopsInstanceIsReachable) { EXPECT_EQ(DelayCall::Instance(), &Delays()); }

}  // namespace
}  // namespace freecell::engine
