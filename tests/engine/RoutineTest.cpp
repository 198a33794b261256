/*
 * Drives coroutine routines and delayed calls by hand, one frame per Step, and checks what has run
 * after each frame. A routine runs inside Start up to its first unmet wait, and later frames
 * resume it. The results come back through counters, a log and shared-pointer use counts that the
 * routines hold by reference or by copy. A large part stops routines in the middle of a wait,
 * through a handle, an owner or the predicate itself, and checks that their locals are freed
 * exactly once. The delayed calls at the end follow the same rule as the waits: nothing runs
 * before the next frame.
 */
#include "engine/time/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "LoopFixture.h"
#include "engine/scene/Behaviour.h"

namespace freecell::engine {
namespace {

class RoutineTest : public LoopTest {
 protected:
  RoutineScheduler& Scheduler() { return loop_.Routines(); }
  // Routines append to it by reference, so its content shows the order in which their steps ran.
  std::vector<std::string> log_;
};

// Counts its live copies, to see that stopping destroys a routine's locals.
struct Probe {
  explicit Probe(int& alive) : alive_(alive) { ++alive_; }
  ~Probe() { --alive_; }
  // Refers to the test's own counter, so the count can still be read after the routine that held
  // the probe is gone.
  int& alive_;
};

// The coroutine frame keeps only a reference to the log, so the vector has to outlive the routine.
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
  // This frame ends the NextFrame wait and begins the 0.3 s one. Its own 0.1 s is not counted, so
  // the next three frames bring the wait to 0.1, 0.2 and 0.3 s.
  Step(0.1f);
  EXPECT_EQ(log_.back(), "next frame");
  Step(0.1f);
  Step(0.1f);
  EXPECT_EQ(log_.size(), 2u);
  Step(0.1f);  // 0.3 s after the wait began
  EXPECT_EQ(log_.back(), "0.3 s later");
  // A routine that reaches its end leaves the scheduler by itself, without a Stop.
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
  // The wait needs a new frame, not elapsed time, so a zero step is enough to end it.
  Step(0.0f);  // even a frame that takes no time
  EXPECT_EQ(resumed, 1);
}

Routine WaitFor(bool& flag, int& resumed) {
  // The lambda captures just a reference and owns nothing, which is why it may be written as a
  // temporary here. Predicates that own memory are named first in the routines further down.
  co_await Until{[&flag] { return flag; }};
  ++resumed;
}

TEST_F(RoutineTest, UntilIsCheckedAtOnceThenEveryFrame) {
  bool already = true, later = false;
  int resumedAlready = 0, resumedLater = 0;
  Scheduler().Start(WaitFor(already, resumedAlready));
  Scheduler().Start(WaitFor(later, resumedLater));
  // The first check happens inside Start. As it succeeds, the routine never suspends and has
  // finished before any frame.
  EXPECT_EQ(resumedAlready, 1);
  Step(0.1f);
  EXPECT_EQ(resumedLater, 0);
  // Setting the flag resumes nothing by itself; the routine notices it at the check in the next
  // frame.
  later = true;
  Step(0.1f);
  EXPECT_EQ(resumedLater, 1);
}

// ---- Until with predicates that own something -----------------------------
// GCC 12 destroys aggregate and lambda temporaries of a co_await statement
// twice. These predicates own heap memory (directly or through
// std::function's storage), so a predicate copied or destroyed once too
// often shows up under the address sanitizer.

// What Until takes: an owning predicate only by name; a temporary only if it
// owns nothing.
using OwningPredicate = decltype([p = std::shared_ptr<int>()] { return p != nullptr; });
using PlainPredicate = decltype([] { return true; });
// A plain type in is_constructible stands for a temporary and a type with & for a named object, so
// this line and the next two cover both ways of passing the same predicate.
static_assert(!std::is_constructible_v<Until, OwningPredicate>);
static_assert(std::is_constructible_v<Until, OwningPredicate&>);
static_assert(std::is_constructible_v<Until, const OwningPredicate&>);
static_assert(std::is_constructible_v<Until, PlainPredicate>);
// The decision rests on the type alone. A std::function may own heap memory whatever it holds at
// the moment, so as a temporary it is refused even when empty.
static_assert(!std::is_constructible_v<Until, std::function<bool()>>);
static_assert(std::is_constructible_v<Until, std::function<bool()>&>);
// An argument that cannot be called is ruled out in the constructor's signature. Were it refused
// only inside the body, this trait would still report true.
static_assert(!std::is_constructible_v<Until, int>);

Routine UntilNamedSharedPointer(bool& flag, int& resumed) {
  // The named lambda is a local of the coroutine frame and lives across the suspension. Each check
  // with the flag set reads *p, so memory freed too early would be touched here.
  auto ready = [p = std::make_shared<int>(1), &flag] { return flag && *p == 1; };
  co_await Until{ready};
  ++resumed;
}

// Taking the pointer by value gives the frame an owner of its own, and the lambda's capture adds
// another. Both must be gone before the caller's use count is back at 1.
Routine UntilNamedCopiedSharedPointer(std::shared_ptr<bool> done, int& resumed) {
  auto ready = [done] { return *done; };
  co_await Until{ready};
  ++resumed;
}

Routine UntilNamedString(bool& flag, int& resumed) {
  // 64 characters do not fit the inline buffer of the common std::string implementations, so the
  // predicate really owns heap memory.
  auto ready = [s = std::string(64, 'x'), &flag] { return flag && s.size() == 64; };
  co_await Until{ready};
  ++resumed;
}

// Trivially destructible, but too big for std::function's inline storage.
Routine UntilManyReferences(bool& a, bool& b, bool& c, int& resumed) {
  // Three captured references take 24 bytes on a 64-bit target, while libstdc++ stores at most 16
  // bytes inside a std::function.
  co_await Until{[&a, &b, &c] { return a && b && c; }};
  ++resumed;
}

// The wait is only part of a longer statement with temporaries of its own.
Routine UntilInLongerExpression(bool& flag, int& resumed, std::vector<std::string>& log) {
  auto ready = [p = std::make_shared<int>(2), &flag] { return flag && *p == 2; };
  // The comma drops the result of the await and yields the 32 y's. The push_back runs only after
  // the routine resumes, so a routine stopped during the wait leaves the log untouched.
  log.push_back(std::string("before ") + (co_await Until{ready}, std::string(32, 'y')));
  ++resumed;
}

Routine UntilInALoop(bool& flag, int& resumed) {
  for (int i = 0; i < 3; ++i) {
    // Token and predicate are made anew on each pass and destroyed at its end. The token holds 0,
    // 1 or 2 and is never negative, so the flag alone decides.
    auto token = std::make_shared<int>(i);
    auto ready = [token, &flag] { return flag || *token < 0; };
    co_await Until{ready};
    ++resumed;
  }
}

Routine UntilAwaitedByName(std::shared_ptr<bool> done, int& resumed) {
  auto ready = [done] { return *done; };
  // Being const, the wait cannot be used up by the first await, and its predicate stays valid for
  // the second.
  const Until wait{ready};
  co_await wait;
  ++resumed;
  *done = false;
  // The value was just set to false, so this await suspends even if the first one did not.
  co_await wait;  // the same wait again
  ++resumed;
}

TEST_F(RoutineTest, UntilWithAPredicateOwningASharedPointer) {
  bool flag = false;
  int resumed = 0;
  Scheduler().Start(UntilNamedSharedPointer(flag, resumed));
  Step(0.1f);
  EXPECT_EQ(resumed, 0);
  flag = true;
  Step(0.1f);
  EXPECT_EQ(resumed, 1);
}

TEST_F(RoutineTest, UntilReleasesTheSharedPointerItsPredicateCopied) {
  auto done = std::make_shared<bool>(false);
  int resumed = 0;
  Scheduler().Start(UntilNamedCopiedSharedPointer(done, resumed));
  Step(0.1f);
  *done = true;
  Step(0.1f);
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(done.use_count(), 1);  // neither kept nor released twice
}

TEST_F(RoutineTest, UntilWithAPredicateOwningAString) {
  bool flag = false;
  int resumed = 0;
  Scheduler().Start(UntilNamedString(flag, resumed));
  Step(0.1f);
  flag = true;
  Step(0.1f);
  EXPECT_EQ(resumed, 1);
}

TEST_F(RoutineTest, UntilWithALargeTemporaryPredicate) {
  bool a = true, b = true, c = false;
  int resumed = 0;
  Scheduler().Start(UntilManyReferences(a, b, c, resumed));
  Step(0.1f);
  EXPECT_EQ(resumed, 0);
  c = true;
  Step(0.1f);
  EXPECT_EQ(resumed, 1);
}

TEST_F(RoutineTest, UntilAlreadyTrueDoesNotSuspendAndFreesThePredicateOnce) {
  bool flag = true, a = true;
  int resumed = 0;
  Scheduler().Start(UntilNamedSharedPointer(flag, resumed));
  Scheduler().Start(UntilNamedString(flag, resumed));
  Scheduler().Start(UntilManyReferences(a, a, a, resumed));
  // All three routines find their predicate true at the first check and run to their end inside
  // Start, so no Step is needed.
  EXPECT_EQ(resumed, 3);
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, UntilInsideALongerExpression) {
  bool flag = false;
  int resumed = 0;
  Scheduler().Start(UntilInLongerExpression(flag, resumed, log_));
  Step(0.1f);
  flag = true;
  Step(0.1f);
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(log_, (std::vector<std::string>{"before " + std::string(32, 'y')}));
}

TEST_F(RoutineTest, UntilAgainAndAgainInALoop) {
  bool flag = false;
  int resumed = 0;
  Scheduler().Start(UntilInALoop(flag, resumed));
  Step(0.1f);
  flag = true;
  // The first of these frames ends the wait of pass 0. Passes 1 and 2 then find the flag true at
  // once, so the count reaches 3 in that same frame and the other three frames leave it there.
  Steps(4, 0.1f);
  EXPECT_EQ(resumed, 3);
}

TEST_F(RoutineTest, ANamedUntilCanBeAwaitedTwice) {
  auto done = std::make_shared<bool>(true);
  int resumed = 0;
  Scheduler().Start(UntilAwaitedByName(done, resumed));
  // The first await passes inside Start. The routine then sets the shared value to false and
  // suspends on the second, so the count stays at 1 until the test sets it to true again.
  EXPECT_EQ(resumed, 1);
  Step(0.1f);
  EXPECT_EQ(resumed, 1);
  *done = true;
  Step(0.1f);
  EXPECT_EQ(resumed, 2);
  EXPECT_EQ(done.use_count(), 1);
}

TEST_F(RoutineTest, StoppingTheOwnerWhileWaitingOnUntilFreesThePredicateOnce) {
  auto done = std::make_shared<bool>(false);
  bool flag = false;
  int resumed = 0;
  // Declared after the flag and the counters, so it is destroyed before them, and no routine it
  // owns outlives what the routine refers to.
  RoutineOwner owner(&Scheduler());
  owner.Start(UntilNamedSharedPointer(flag, resumed));
  owner.Start(UntilNamedCopiedSharedPointer(done, resumed));
  owner.Start(UntilNamedString(flag, resumed));
  owner.Start(UntilManyReferences(flag, flag, flag, resumed));
  owner.Start(UntilInLongerExpression(flag, resumed, log_));
  Step(0.1f);
  owner.StopAll();
  EXPECT_EQ(owner.RunningCount(), 0u);
  EXPECT_EQ(done.use_count(), 1);
  // With the conditions now true, a predicate still registered anywhere would resume its routine
  // in the next frame and raise the count.
  flag = true;
  *done = true;
  Step(0.1f);
  EXPECT_EQ(resumed, 0);
  EXPECT_TRUE(log_.empty());
}

TEST_F(RoutineTest, DestroyingTheOwnerWhileWaitingOnUntilFreesThePredicateOnce) {
  auto done = std::make_shared<bool>(false);
  int resumed = 0;
  {
    RoutineOwner owner(&Scheduler());
    owner.Start(UntilNamedCopiedSharedPointer(done, resumed));
    Step(0.1f);
  }
  // Read before another frame runs, so the owner's destructor itself has to free the routine and
  // its predicate.
  EXPECT_EQ(done.use_count(), 1);
  Step(0.1f);
  EXPECT_EQ(resumed, 0);
}

Routine StopsItselfFromItsPredicate(RoutineOwner& owner, std::shared_ptr<bool> done, int& resumed) {
  auto ready = [&owner, done] {
    // Stops the routine whose predicate is running at this moment. The next line still reads the
    // captured pointer, so the lambda must not be freed until it has returned.
    owner.StopAll();
    return *done;
  };
  co_await Until{ready};
  ++resumed;
}

TEST_F(RoutineTest, APredicateThatStopsItsOwnRoutine) {
  auto done = std::make_shared<bool>(false);
  RoutineOwner owner(&Scheduler());
  int resumed = 0;
  owner.Start(StopsItselfFromItsPredicate(owner, done, resumed));  // stops itself at once, before waiting
  // The check made inside Start has already stopped the routine, so the owner no longer counts it
  // although no frame has passed.
  EXPECT_EQ(owner.RunningCount(), 0u);
  Step(0.1f);
  EXPECT_EQ(resumed, 0);
  EXPECT_EQ(done.use_count(), 1);
}

Routine StopsItselfOnTheSecondCheck(RoutineOwner& owner, std::shared_ptr<bool> done, int& resumed) {
  // On the heap, so the lambda can count without being mutable and a copy of it would go on with
  // the same number.
  auto checks = std::make_shared<int>(0);
  auto ready = [&owner, done, checks] {
    // Check 1 is made inside Start and lets the routine suspend. Check 2 comes from the frame
    // update, so here the stop arrives while the scheduler is checking a waiting routine.
    if (++*checks == 2) owner.StopAll();
    return *done;
  };
  co_await Until{ready};
  ++resumed;
}

TEST_F(RoutineTest, APredicateThatStopsItsRoutineWhileItWaits) {
  auto done = std::make_shared<bool>(false);
  RoutineOwner owner(&Scheduler());
  int resumed = 0;
  owner.Start(StopsItselfOnTheSecondCheck(owner, done, resumed));
  EXPECT_EQ(owner.RunningCount(), 1u);
  Step(0.1f);  // the second check stops it
  EXPECT_EQ(owner.RunningCount(), 0u);
  Step(0.1f);
  EXPECT_EQ(resumed, 0);
  EXPECT_EQ(done.use_count(), 1);
}

Routine Forever(int& alive, int& ticks) {
  // The loop below has no exit, so the probe goes away only when the suspended coroutine frame is
  // destroyed.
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
  // Both routines of a tick once, which makes ticksA 2, and the one of b makes ticksB 1. After a
  // is stopped, a second frame raises only ticksB, to 2.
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
    // The body has already run to its first wait inside Start, so the probe exists before any
    // frame.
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
  // Awaiting a routine starts it at once: the child runs to its own wait within the same Start
  // call, and the parent stays suspended until the child ends.
  co_await Child(log);
  log.push_back("parent resumes");
}

TEST_F(RoutineTest, AwaitingARoutineResumesWhenItEnds) {
  int alive = 0;
  Scheduler().Start(Parent(log_, alive));
  EXPECT_EQ(log_, (std::vector<std::string>{"parent starts", "child starts"}));
  Step(0.1f);
  Step(0.1f);
  // The child's 0.2 s are over in the second frame, and the parent goes on in that same frame, not
  // one later.
  EXPECT_EQ(log_, (std::vector<std::string>{"parent starts", "child starts", "child ends", "parent resumes"}));
  EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, StoppingTheOwnerStopsAParentAndTheRoutineItWaitsOn) {
  int alive = 0;
  RoutineOwner owner(&Scheduler());
  owner.Start(Parent(log_, alive));
  owner.StopAll();
  // Longer than the child's 0.2 s wait, so a child that survived its parent would have logged its
  // end by now.
  Step(0.5f);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"parent starts", "child starts"}));
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

Routine StopsItself(RoutineOwner& owner, std::vector<std::string>& log) {
  log.push_back("before");
  // A coroutine that is executing cannot be destroyed, so the stop is only noted here and takes
  // effect when the routine next suspends.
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
  // Stop destroys the suspended frame before it returns, so the probe is gone without another
  // Step.
  EXPECT_EQ(alive, 0);
}

class Ticker : public Behaviour {
 public:
  explicit Ticker(int& ticks) : ticks_(ticks) {}
  void Begin() { StartRoutine(Loop()); }

 private:
  // A member coroutine keeps the this pointer in its frame, so the routine has to end before the
  // Ticker does.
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
  // The routine has ended and is not merely paused, so activating the node again would have
  // nothing to resume.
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
  // As with a zero-second wait, one frame is enough even if it takes no time. The long step
  // afterwards shows that the call is not repeated.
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
  // Counting starts here: 0.1 s is still short of 0.2 s, and the following step reaches it.
  Step(0.1f);
  EXPECT_EQ(calls, 0);
  Step(0.1f);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayCallTest, DueCallsRunInOrderAndNewOnesWait) {
  std::vector<int> order;
  Delays().DelayAction(0.1f, [&] {
    order.push_back(1);
    // Added while due calls are being run. It has to wait for the next frame even with zero delay,
    // or a call that keeps adding itself would never let the frame end.
    Delays().DelayAction(0.0f, [&] { order.push_back(3); });
  });
  Delays().DelayAction(0.0f, [&] { order.push_back(2); });
  // Only the zero-delay call is due, so 2 comes before 1 although it was added later. The second
  // frame brings the other call to its 0.1 s, and the call added there runs in the third.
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
  // After the join the call is certain to be queued. The count is still 0 then, so Post did not
  // run it on the worker thread; the next Step does.
  worker.join();
  EXPECT_EQ(calls, 0);
  Step(0.0f);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace freecell::engine
