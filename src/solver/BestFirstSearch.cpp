#include "solver/BestFirstSearch.h"

#include <algorithm>
#include <chrono>

#include "solver/AutoPlay.h"
#include "solver/DigPlan.h"
#include "solver/MoveGenerator.h"
#include "solver/PlanSketch.h"

namespace freecell::solver {

namespace {

// Limits and the cancel flag are looked at every this many expansions.
constexpr std::uint64_t kCheckEvery = 256;
// Nodes kept on the tableau's line of play; past this the journal is dropped and the line starts
// again at the node in hand.
constexpr std::size_t kLongestLine = 48;

// A stored or queued move found again on its parent's tableau, whatever the order of its columns.
SolverMove Locate(const Tableau& t, std::uint16_t packed) {
  SolverMove m;
  m.card = SolverMove::PackedCard(packed);
  m.target = SolverMove::PackedTarget(packed);
  const std::uint16_t where = t.Where(m.card);
  if (where == Tableau::kInCell) {
    for (int i = 0; i < kCells; ++i) {
      if (t.Cell(i) == m.card) m.fromCell = static_cast<std::int8_t>(i);
    }
  } else {
    m.fromColumn = static_cast<std::int8_t>(where >> 6);
    m.count = static_cast<std::uint8_t>(t.Size(where >> 6) - (where & 63));
  }
  switch (m.target) {
    case MoveTarget::Home:
      break;
    case MoveTarget::Cell:
      for (int i = 0; i < kCells && m.toCell < 0; ++i) {
        if (t.Cell(i) == kNoCard) m.toCell = static_cast<std::int8_t>(i);
      }
      break;
    case MoveTarget::OntoCard:
      m.toColumn = static_cast<std::int8_t>(t.Where(ParentOf(m.card, SolverMove::PackedParentBit(packed))) >> 6);
      break;
    case MoveTarget::EmptyColumn:
      for (int c = 0; c < t.Columns() && m.toColumn < 0; ++c) {
        if (t.Size(c) == 0) m.toColumn = static_cast<std::int8_t>(c);
      }
      break;
  }
  return m;
}

// Moves that spend a cell, or an empty column on part of a run, and moves that take a run (or a
// card dug out) off a card it already fits onto, only to put it on the twin of that card, rarely
// lead anywhere the other moves do not: they wait in a position's second half.
bool ComesLater(const Tableau& t, const SolverMove& m) {
  if (m.fromColumn < 0) return false;
  if (m.target == MoveTarget::Cell) return true;
  if (m.target == MoveTarget::Home) return false;
  const int lead = t.Size(m.fromColumn) - m.count;  // a plan's card too
  return lead > 0 && FitsOn(t.At(m.fromColumn, lead), t.At(m.fromColumn, lead - 1));
}

// A queue entry for a position's second half (no real move packs to it: there is no card 63).
constexpr std::uint16_t kLater = 0xFFFF;
// How far behind its position's own score the second half waits.
constexpr int kLaterPenalty = 20;

}  // namespace

BestFirstSearch::BestFirstSearch(HeuristicWeights weights) : heuristic_(weights), open_(Heuristic::kMaxScore) {}

std::uint32_t BestFirstSearch::Expand(Tableau& t, std::uint32_t node, int depth, Half half) {
  SolverMove* moves = moves_.data();
  const int count = MoveGenerator::Generate(t, moves);
  const std::uint64_t parent = static_cast<std::uint64_t>(node) << 16;
  int skipped = 0;
  for (int i = 0; i < count; ++i) {
    const SolverMove& m = moves[i];
    if (ComesLater(t, m) != (half == Half::Later)) {
      ++skipped;
      continue;
    }
    const Card onto = m.target == MoveTarget::OntoCard ? t.Top(m.toColumn) : kNoCard;
    const std::uint64_t entry = parent | m.Pack(onto);
    int score = 0;
    bool ordered = false;
    if (heuristic_.ScoreAfter(t, m, score, ordered) && !ordered) {
      open_.Push(heuristic_.Priority(score, depth + 1), entry);
      continue;
    }
    const bool plan = MoveGenerator::IsPlan(t, m);
    if (plan || m.target == MoveTarget::Home) {
      // Plans and moves home on a sketch first: most are never taken, and a failed plan is dropped.
      PlanSketch sketch(t);
      if (!plan) {
        if (m.fromColumn >= 0) {
          sketch.ToHome(m.fromColumn, m.card);
        } else {
          sketch.CellToHome(m.fromCell, m.card);
        }
      } else if (!plan::Dig(sketch, m.fromColumn, m.count, m.target == MoveTarget::Home ? -1 : m.toColumn)) {
        continue;
      }
      PositionFigures figures;
      if (sketch.Figures(figures) && heuristic_.ScoreFigures(figures, score, ordered) && !ordered) {
        open_.Push(heuristic_.Priority(score, depth + 1), entry);
        continue;
      }
    }
    const int mark = t.Mark();
    if (!MoveGenerator::Apply(t, m)) {
      t.RollBack(mark);
      continue;
    }
    AutoPlay::Run(t);
    score = heuristic_.Score(t, ordered);
    if (ordered) {
      bool inserted = false;
      const PositionKey key = t.Key();
      return store_.Insert(key, key.Hash(), node, m.Pack(onto), static_cast<std::uint16_t>(depth + 1), inserted);
    }
    open_.Push(heuristic_.Priority(score, depth + 1), entry);
    t.RollBack(mark);
  }
  if (half == Half::First && skipped > 0) {
    bool ordered = false;
    const int own = heuristic_.Score(t, ordered);
    open_.Push(std::min(heuristic_.Priority(own, depth) + kLaterPenalty, Heuristic::kMaxScore), parent | kLater);
  }
  return StateStore::kNoParent;
}

SearchOutcome BestFirstSearch::Run(const Tableau& start, const SolveLimits& limits, const std::atomic<bool>* cancel) {
  const auto began = std::chrono::steady_clock::now();
  store_.Clear();
  open_.Clear();
  SearchOutcome out;
  auto finish = [&](SolveVerdict verdict, GaveUpReason reason) {
    out.verdict = verdict;
    out.reason = reason;
    out.figures.states = store_.Size();
    out.figures.peakBytes = std::max(out.figures.peakBytes, store_.Bytes() + open_.Bytes());
    out.figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return out;
  };
  auto solved = [&](std::uint32_t node) {
    out.moves = ReadBack(start, node);
    return finish(SolveVerdict::Solved, GaveUpReason::None);
  };

  Tableau t = start;
  t.ReserveJournal(1024);
  AutoPlay::Run(t);
  bool ordered = false;
  bool inserted = false;
  heuristic_.Score(t, ordered);
  const PositionKey rootKey = t.Key();
  const std::uint32_t root = store_.Insert(rootKey, rootKey.Hash(), StateStore::kNoParent, 0, 0, inserted);
  if (ordered) return solved(root);
  std::uint32_t won = Expand(t, root, 0, Half::First);
  if (won != StateStore::kNoParent) return solved(won);
  // The nodes the tableau can get back to by rolling back its journal, with the journal mark of
  // each: the line of play down to the node on the tableau. A move off a node on that line costs
  // a roll back instead of decoding the node's key.
  line_.assign(1, {root, t.Mark()});

  std::uint64_t& expanded = out.figures.expanded;
  std::uint64_t tried = 0;
  while (!open_.Empty()) {
    if (++tried % kCheckEvery == 1) {  // from the first pop on, so a cancel before the start counts
      if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
        return finish(SolveVerdict::GaveUp, GaveUpReason::Cancelled);
      }
      const std::size_t bytes = store_.Bytes() + open_.Bytes();
      out.figures.peakBytes = std::max(out.figures.peakBytes, bytes);
      if (bytes > limits.maxBytes) return finish(SolveVerdict::GaveUp, GaveUpReason::MemoryLimit);
      if (limits.maxSeconds > 0 &&
          std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() > limits.maxSeconds) {
        return finish(SolveVerdict::GaveUp, GaveUpReason::TimeLimit);
      }
    }
    const std::uint64_t entry = open_.Pop();
    const auto parent = static_cast<std::uint32_t>(entry >> 16);
    const auto packed = static_cast<std::uint16_t>(entry);
    std::size_t back = line_.size();
    while (back > 0 && line_[back - 1].node != parent) --back;
    if (back > 0) {
      t.RollBack(line_[back - 1].mark);
      line_.resize(back);
    } else {
      t.Load(store_.At(parent).key);
      line_.assign(1, {parent, t.Mark()});
    }
    if (packed == kLater) {
      won = Expand(t, parent, store_.At(parent).depth, Half::Later);
      if (won != StateStore::kNoParent) return solved(won);
      continue;
    }
    const SolverMove m = Locate(t, packed);
    const int mark = t.Mark();
    if (!MoveGenerator::Apply(t, m)) {  // cannot happen: it was made on this very position when queued
      t.RollBack(mark);
      continue;
    }
    AutoPlay::Run(t);
    const int depth = store_.At(parent).depth + 1;
    const PositionKey key = t.Key();
    const std::uint32_t node =
        store_.Insert(key, key.Hash(), parent, packed, static_cast<std::uint16_t>(depth), inserted);
    if (!inserted) {
      t.RollBack(mark);
      continue;
    }
    ++expanded;
    if (store_.Size() >= limits.maxStates) return finish(SolveVerdict::GaveUp, GaveUpReason::StateLimit);
    if (line_.size() == kLongestLine) {
      t.Commit();
      line_.clear();
    }
    line_.push_back({node, t.Mark()});
    won = Expand(t, node, depth, Half::First);
    if (won != StateStore::kNoParent) return solved(won);
  }
  return finish(SolveVerdict::ProvenUnsolvable, GaveUpReason::None);
}

std::vector<SolverMove> BestFirstSearch::ReadBack(const Tableau& start, std::uint32_t node) const {
  std::vector<std::uint16_t> packed;
  for (std::uint32_t n = node; store_.At(n).parent != StateStore::kNoParent; n = store_.At(n).parent) {
    packed.push_back(store_.At(n).move);
  }
  std::reverse(packed.begin(), packed.end());

  Tableau t = start;
  t.ReserveJournal(256);
  std::vector<SolverMove> moves;
  moves.reserve(packed.size() * 2 + kDeckSize);
  SolverMove home[kDeckSize];
  auto autoPlay = [&] {
    const int made = AutoPlay::Run(t, home);
    moves.insert(moves.end(), home, home + made);
    t.Commit();
  };
  autoPlay();
  SolverMove plan[MoveGenerator::kMaxPlan];
  for (const std::uint16_t p : packed) {
    int made = 0;
    MoveGenerator::Apply(t, Locate(t, p), plan, &made);
    moves.insert(moves.end(), plan, plan + std::min(made, MoveGenerator::kMaxPlan));
    autoPlay();
  }
  // Every column is in order now: the lowest card left is always free to go home.
  const int made = AutoPlay::Run(t, home, /*safeOnly=*/false);
  moves.insert(moves.end(), home, home + made);
  return moves;
}

}  // namespace freecell::solver
