/*
 * Checks the rules subscribers can count on: calls come in order of subscription, the list may
 * change in the middle of a raise, and a scoped subscription ends with its owner. A last test
 * checks that captured log text is matched together with its level.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/LogCapture.h"

namespace freecell {
namespace {

TEST(EventTest, CallsSubscribersInSubscriptionOrder) {
  Event<int> event;
  std::vector<std::string> calls;
  event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.Raise(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(EventTest, SubscriberMayRemoveItselfOrAnotherDuringTheCall) {
  Event<> event;
  std::vector<char> calls;
  // Declared before the lambdas, which capture them by reference: third gets its value only after
  // the second subscriber is made, but before the first raise.
  SubscriptionId first = 0, third = 0;
  first = event.Subscribe([&] {
    calls.push_back('a');
    event.Unsubscribe(first);
  });
  event.Subscribe([&] {
    calls.push_back('b');
    event.Unsubscribe(third);
  });
  third = event.Subscribe([&] { calls.push_back('c'); });
  event.Raise();
  event.Raise();
  // In the first raise a removes itself and b removes c before its turn. The second raise reaches
  // only b, whose repeated removal of c must do no harm.
  EXPECT_EQ(calls, (std::vector<char>{'a', 'b', 'b'}));
}

TEST(EventTest, SubscriberAddedDuringACallWaitsForTheNextRaise) {
  Event<> event;
  int late = 0;
  // Each raise adds one more subscriber: the first adds one that is not yet called, and the second
  // calls it and adds another, so late is 1.
  event.Subscribe([&] { event.Subscribe([&] { ++late; }); });
  event.Raise();
  EXPECT_EQ(late, 0);
  event.Raise();
  EXPECT_EQ(late, 1);
}

TEST(EventTest, ScopedSubscriptionEndsWithItsOwner) {
  Event<> event;
  int calls = 0;
  {
    ScopedSubscription sub(event, [&] { ++calls; });
    event.Raise();
  }
  event.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.Count(), 0u);
}

TEST(LogTest, CaptureSeesLevelAndText) {
  LogCapture capture;
  Log::Warning("deal file Map_12 is missing");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Map_12"));
  EXPECT_FALSE(capture.Contains(LogLevel::Error, "Map_12"));
}

}  // namespace
}  // namespace freecell
