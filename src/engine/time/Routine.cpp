/*
 * Runs coroutines as cooperative routines on the frame clock. Start registers an entry and runs
 * the body at once up to its first wait; the awaiters write into the entry what it waits for, and
 * Tick resumes it when that has come. Finish and Stop destroy the coroutine frame but only mark
 * the entry done. Sweep frees such entries once depth_ is back at 0, so raw entry pointers and
 * indexes stay valid through nested calls.
 */
#include "engine/time/Routine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "base/Log.h"
#include "engine/time/Clock.h"

namespace freecell::engine {

using detail::RoutineEntry;
using detail::Wait;

namespace {
// Float sums of frame times land a hair short of round targets.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// ---- Routine ----------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    // Emptying the source leaves one owner, so the coroutine frame is destroyed once.
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

// A routine never started is simply discarded.
Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The exception is logged and goes no further, so the routine counts as finished and a parent
// waiting on it carries on.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("A routine stopped on an exception: ") + e.what());
  } catch (...) {
    Log::Error("A routine stopped on an unknown exception.");
  }
}

void Routine::promise_type::SimpleWait::await_suspend(std::coroutine_handle<>) const {
  RoutineEntry* e = promise->entry;
  const Clock& clock = promise->scheduler->clock_;
  e->wait = kind;
  // Tick skips an entry whose waitFrame is the current frame, so even a wait of zero seconds lasts
  // until a later one.
  e->waitFrame = clock.Frame();
  // Seconds follows scaled game time, RealSeconds the unscaled sum: 0.5 s begun at time 2.0 ends
  // at 2.5 on the clock chosen.
  if (kind == Wait::Seconds) e->until = clock.Time() + seconds;
  if (kind == Wait::RealSeconds) e->until = clock.UnscaledTime() + seconds;
}

void Routine::promise_type::ConditionWait::await_suspend(std::coroutine_handle<>) {
  RoutineEntry* e = promise->entry;
  e->wait = Wait::Condition;
  e->waitFrame = promise->scheduler->clock_.Frame();
  e->condition = std::move(condition);
}

// Runs the child at once, up to its first wait. Returning false lets the parent go on without
// suspending, which happens for an empty child or one that is already over.
bool Routine::promise_type::ChildWait::await_suspend(std::coroutine_handle<>) {
  RoutineScheduler* scheduler = promise->scheduler;
  RoutineEntry* self = promise->entry;
  Routine::Handle handle = child.Release();
  if (!handle) return false;
  // The child takes the parent's owner, so stopping that owner's routines reaches it too.
  RoutineEntry* kid = scheduler->Add(handle, self->owner, self->id);
  const std::uint64_t kidId = kid->id;
  scheduler->Resume(kid);
  // Finished (or stopped) in one go: carry on without suspending.
  RoutineEntry* still = scheduler->Find(kidId);
  if (!still || still->done) return false;
  // Set only after the child's first run: until then the parent's wait is None, so a child ending
  // in that run does not make Finish resume a parent that is still executing.
  self->wait = Wait::Child;
  self->child = kidId;
  return true;
}

// ---- handle -----------------------------------------------------------------

bool RoutineHandle::IsRunning() const {
  // The life token is checked before the pointer is used, since a handle may outlive its
  // scheduler.
  if (life_.expired() || !scheduler_) return false;
  const RoutineEntry* e = scheduler_->Find(id_);
  return e && !e->done && !e->stopRequested;
}

void RoutineHandle::Stop() {
  if (life_.expired() || !scheduler_) return;
  if (RoutineEntry* e = scheduler_->Find(id_)) scheduler_->Stop(e);
}

// ---- scheduler ----------------------------------------------------------------

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
  // Expires the token first, so handles used by destructors that run during StopAll no longer
  // reach this scheduler.
  life_.reset();
  StopAll();
}

RoutineEntry* RoutineScheduler::Find(std::uint64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

RoutineEntry* RoutineScheduler::Add(Routine::Handle handle, RoutineOwner* owner, std::uint64_t parent) {
  auto entry = std::make_unique<RoutineEntry>();
  // Ids start above the parent value 0, which stands for no parent, and are not reused, so an old
  // handle cannot find a newer routine.
  entry->id = nextId_++;
  entry->handle = handle;
  entry->owner = owner;
  entry->parent = parent;
  handle.promise().scheduler = this;
  handle.promise().entry = entry.get();
  RoutineEntry* raw = entry.get();
  byId_[raw->id] = raw;
  entries_.push_back(std::move(entry));
  return raw;
}

RoutineHandle RoutineScheduler::Start(Routine routine, RoutineOwner* owner) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  RoutineEntry* entry = Add(handle, owner, 0);
  // The id is copied first because Resume may sweep the entry away if the routine ends in its
  // first run.
  const std::uint64_t id = entry->id;
  Resume(entry);
  return RoutineHandle(this, id, life_);
}

void RoutineScheduler::Resume(RoutineEntry* entry) {
  ++depth_;
  // Cleared before resuming, because the body records its next wait while it runs.
  entry->wait = Wait::None;
  entry->condition = nullptr;
  entry->running = true;
  entry->handle.resume();
  entry->running = false;
  // An ended body is finished even if a stop was requested meanwhile; otherwise the stop that was
  // put off while it ran happens here.
  if (entry->handle.done()) {
    Finish(entry);
  } else if (entry->stopRequested) {
    Stop(entry);
  }
  if (--depth_ == 0) Sweep();
}

void RoutineScheduler::Finish(RoutineEntry* entry) {
  if (entry->done) return;
  // Marked before the frame is destroyed, so a Stop coming from a local's destructor returns at
  // once.
  entry->done = true;
  entry->handle.destroy();
  entry->handle = nullptr;
  if (entry->parent) {
    RoutineEntry* parent = Find(entry->parent);
    if (parent && !parent->done && parent->wait == Wait::Child && parent->child == entry->id) {
      parent->child = 0;
      // The parent goes on in the same frame, inside the child's Finish, and does not wait for the
      // next Tick.
      Resume(parent);
    }
  }
}

void RoutineScheduler::Stop(RoutineEntry* entry) {
  if (entry->done) return;
  // A coroutine that is executing cannot be destroyed under itself, so the request is left for
  // Resume to carry out at the next suspension.
  if (entry->running) {
    entry->stopRequested = true;
    return;
  }
  // Being done already also ends the recursion: the child's Stop below calls back into this entry
  // and returns.
  entry->done = true;
  if (entry->child) {
    if (RoutineEntry* child = Find(entry->child)) Stop(child);
  }
  if (entry->handle) {
    entry->handle.destroy();
    entry->handle = nullptr;
  }
  // A parent waiting on a stopped routine would wait for ever: stop it too.
  if (entry->parent) {
    RoutineEntry* parent = Find(entry->parent);
    if (parent && parent->wait == Wait::Child && parent->child == entry->id) Stop(parent);
  }
}

void RoutineScheduler::StopAll(const RoutineOwner* owner) {
  ++depth_;
  // The size is read again on each pass, so routines started by destructors during the loop are
  // visited too. The raised depth_ keeps Sweep from shifting the indexes.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    RoutineEntry* e = entries_[i].get();
    if (e->owner == owner) Stop(e);
  }
  if (--depth_ == 0) Sweep();
}

void RoutineScheduler::StopAll() {
  ++depth_;
  for (std::size_t i = 0; i < entries_.size(); ++i) Stop(entries_[i].get());
  if (--depth_ == 0) Sweep();
}

// A parent waiting on a child and the child itself count as two.
std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
    return !e->done && !e->stopRequested;
  }));
}

std::size_t RoutineScheduler::RunningCount(const RoutineOwner* owner) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [owner](const auto& e) {
    return e->owner == owner && !e->done && !e->stopRequested;
  }));
}

void RoutineScheduler::Tick() {
  ++depth_;
  const std::uint64_t frame = clock_.Frame();
  // Routines started during the pass lie beyond count; Start has already run them to their first
  // wait.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry* e = entries_[i].get();
    if (e->done || e->running || e->stopRequested || e->waitFrame >= frame) continue;
    bool ready = false;
    switch (e->wait) {
      case Wait::Frame: ready = true; break;
      case Wait::Seconds: ready = clock_.Time() + kTimeEpsilon >= e->until; break;
      case Wait::RealSeconds: ready = clock_.UnscaledTime() + kTimeEpsilon >= e->until; break;
      // An empty condition counts as met, so it cannot block the routine for ever.
      case Wait::Condition: ready = !e->condition || e->condition(); break;
      case Wait::Child:
      case Wait::None: break;
    }
    // The condition may have stopped this very routine.
    if (ready && !e->done && !e->stopRequested) Resume(e);
  }
  if (--depth_ == 0) Sweep();
}

// Gives real seconds, or nothing if no wait can end by time alone. Frame and condition waits give
// 0, as they need a look on the next frame.
std::optional<double> RoutineScheduler::SecondsUntilDue() const {
  std::optional<double> soonest;
  auto consider = [&soonest](double left) {
    if (!soonest || left < *soonest) soonest = std::max(0.0, left);
  };
  const float scale = clock_.TimeScale();
  for (const auto& e : entries_) {
    if (e->done || e->stopRequested) continue;
    switch (e->wait) {
      case Wait::Frame:
      case Wait::Condition: consider(0.0); break;
      // Game time stands still at scale 0: nothing to wake for.
      case Wait::Seconds:
        // One game second left at scale 0.5 is two real seconds.
        if (scale > 0.0f) consider((e->until - clock_.Time()) / scale);
        break;
      case Wait::RealSeconds: consider(e->until - clock_.UnscaledTime()); break;
      // A parent resumes when its child ends, on the child's frame.
      case Wait::Child:
      case Wait::None: break;
    }
  }
  return soonest;
}

void RoutineScheduler::Sweep() {
  auto gone = [](const std::unique_ptr<RoutineEntry>& e) { return e->done; };
  // The ids go first, while the entries can still be read; afterwards byId_ would point at freed
  // memory.
  for (const auto& e : entries_) {
    if (e->done) byId_.erase(e->id);
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), gone), entries_.end());
}

// ---- owner --------------------------------------------------------------------

void RoutineOwner::Bind(RoutineScheduler* scheduler) {
  if (scheduler_ == scheduler && Scheduler() == scheduler) return;
  // Must come before the switch, since StopAll reaches only the scheduler bound at that moment and
  // the old routines would run on.
  StopAll();
  scheduler_ = scheduler;
  schedulerLife_ = scheduler ? scheduler->Life() : std::weak_ptr<char>{};
}

RoutineHandle RoutineOwner::Start(Routine routine) {
  if (!Scheduler()) {
    Log::Error("RoutineOwner::Start: no scheduler bound; the routine is dropped (bind the owner to the loop's scheduler first).");
    return {};
  }
  return scheduler_->Start(std::move(routine), this);
}

void RoutineOwner::StopAll() {
  if (RoutineScheduler* scheduler = Scheduler()) scheduler->StopAll(this);
}

}  // namespace freecell::engine
