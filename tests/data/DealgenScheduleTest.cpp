// Which candidates the generator's workers still judge: the bound set by the lowest accepted
// candidates, and which judgments under way it cancels.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/dealgen/CandidateSchedule.h"

namespace freecell::tools {
namespace {

// Plays each row of a table against a fresh CandidateSchedule, calling it from one thread so that
// the order of takes, acceptances and stops is fixed. State builds up within a row: what an op is
// expected to give depends on the ops before it, so inserting or reordering ops means working out
// the later ones again. Candidates and bounds are compared as signed numbers, which leaves -1 free
// to stand for absence.
constexpr std::int64_t kNone = -1;  // Take: nothing handed out; Bound: not known yet

struct Op {
  enum Kind { Take, Accept, Stop } kind;
  int arg = 0;                  // Take: the worker; Accept: the candidate
  std::int64_t expect = 0;      // Take: the candidate; Accept, Stop: the bound after it
  // Left null, the flags go unchecked after that op; otherwise the string is compared whole, so it
  // needs exactly one character per worker, worker 0 first.
  const char* flags = nullptr;  // cancel flags after the op, one '0' or '1' per worker
};

struct Case {
  const char* name;
  int needed;
  int workers;
  std::vector<Op> ops;
};

// In the third row one acceptance is needed: accepting 2 sets the bound to 3 and cancels nobody,
// accepting 1 lowers it to 2 and flags worker 2, which holds candidate 2, and accepting 0 lowers
// it to 1 and flags worker 1 too.
const std::vector<Case> kCases = {
    {"nothing needed hands out nothing", 0, 2, {{Op::Take, 0, kNone, "00"}}},
    {"the bound is one past the needed-th acceptance",
     2, 3,
     {{Op::Take, 0, 0}, {Op::Take, 1, 1}, {Op::Take, 2, 2},
      {Op::Accept, 2, kNone, "000"},
      {Op::Accept, 1, 3, "000"},
      {Op::Take, 2, kNone}}},
    {"a lower acceptance lowers the bound and cancels the judgments above it",
     1, 3,
     {{Op::Take, 0, 0}, {Op::Take, 1, 1}, {Op::Take, 2, 2},
      {Op::Accept, 2, 3, "000"},
      {Op::Accept, 1, 2, "001"},
      {Op::Accept, 0, 1, "011"}}},
    {"an acceptance above the bound changes nothing",
     1, 2,
     {{Op::Take, 0, 0}, {Op::Take, 1, 1}, {Op::Accept, 0, 1, "01"}, {Op::Accept, 1, 1, "01"}}},
    {"candidates below the bound are still handed out, in order",
     2, 2,
     {{Op::Take, 0, 0}, {Op::Take, 1, 1}, {Op::Accept, 1, kNone}, {Op::Accept, 5, 6},
      {Op::Take, 1, 2, "00"}, {Op::Take, 0, 3}}},
    {"taking a candidate clears the worker's flag",
     1, 2,
     {{Op::Take, 0, 0}, {Op::Take, 1, 1}, {Op::Accept, 3, 4, "00"}, {Op::Take, 1, 2},
      {Op::Accept, 1, 2, "01"}, {Op::Take, 1, kNone, "00"}}},
    {"a worker that has taken nothing is not cancelled",
     1, 3,
     {{Op::Take, 0, 0}, {Op::Take, 1, 1}, {Op::Accept, 0, 1, "010"}}},
    {"stopping cancels every judgment and hands out nothing more",
     3, 3,
     {{Op::Take, 0, 0}, {Op::Take, 1, 1}, {Op::Stop, 0, 0, "110"}, {Op::Take, 2, kNone}}},
};

std::string Flags(const CandidateSchedule& schedule, int workers) {
  std::string flags;
  for (int w = 0; w < workers; ++w) flags += schedule.CancelFlag(w).load() ? '1' : '0';
  return flags;
}

// The unbounded marker becomes kNone before the cast, so a row can write either case in the signed
// expect field.
std::int64_t BoundOf(const CandidateSchedule& schedule) {
  return schedule.Bound() == CandidateSchedule::kUnbounded ? kNone : static_cast<std::int64_t>(schedule.Bound());
}

TEST(CandidateSchedule, Cases) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CandidateSchedule schedule(c.needed, c.workers);
    for (std::size_t i = 0; i < c.ops.size(); ++i) {
      const Op& op = c.ops[i];
      SCOPED_TRACE("op " + std::to_string(i));
      switch (op.kind) {
        case Op::Take: {
          const std::optional<std::uint64_t> taken = schedule.Take(op.arg);
          EXPECT_EQ(taken ? static_cast<std::int64_t>(*taken) : kNone, op.expect);
          break;
        }
        case Op::Accept:
          // The candidate need not have been taken: one row accepts 5 with only 0 and 1 handed
          // out, and 1 and 5 then give the bound 6.
          schedule.NoteAccepted(static_cast<std::uint64_t>(op.arg));
          EXPECT_EQ(BoundOf(schedule), op.expect);
          break;
        case Op::Stop:
          schedule.StopAll();
          EXPECT_EQ(BoundOf(schedule), op.expect);
          break;
      }
      if (op.flags != nullptr) {
        EXPECT_EQ(Flags(schedule, c.workers), op.flags);
      }
    }
  }
}

}  // namespace
}  // namespace freecell::tools
