#pragma once
// Routines: sequences written as they read, as C++20 coroutines.
//
//   Routine Shake(Node* card) {
//     co_await NextFrame{};                      // resumes on the next frame
//     co_await Seconds{0.3f};                    // game time (scaled)
//     co_await Until{[card] { return Landed(card); }};
//     co_await OtherRoutine();                   // runs it, resumes when it ends
//   }
//   owner.Start(Shake(card));
//
// Start() runs the routine at once up to its first wait. A wait never ends on
// the frame it began (Seconds{0} resumes on the next frame); Until is checked
// at once and then once a frame. Waiting routines resume in the loop's
// routine phase, in the order they were started. Every routine may belong to
// an owner; stopping the owner (or destroying it) stops all of its routines,
// including routines they are waiting on. Stopping destroys the coroutine,
// so its locals are destroyed; a routine that stops itself ends at its next
// wait.
//
// GCC 12 copies aggregate and lambda temporaries of a statement that contains
// a co_await into the coroutine frame bit for bit and then destroys both
// copies (clang does not). Trivially destructible temporaries survive that;
// anything owning memory is freed twice. So Until is not an aggregate, and a
// predicate that owns something (a captured shared_ptr, string, function)
// must be passed by name, not as a temporary:
//   auto landed = [done] { return *done; };   // its own statement
//   co_await Until{landed};                   // copied, nothing to double-free
// Capturing by reference or pointer is fine as a temporary:
//   co_await Until{[&done] { return *done; }};
// The same goes for any owning lambda or aggregate temporary elsewhere in a
// statement with a co_await, e.g. an argument of an awaited routine.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace freecell::engine {

class Clock;
class RoutineScheduler;
class RoutineOwner;

struct NextFrame {};
struct Seconds {
  float seconds;
};
// Real seconds, ignoring the time scale.
struct RealSeconds {
  float seconds;
};
namespace detail {
// A predicate Until may take: a named one (copied), or a temporary whose
// double destruction under GCC 12 is harmless (see the top of this file).
template <class F>
concept UntilPredicate = std::is_invocable_r_v<bool, std::remove_cvref_t<F>&> &&
                         (std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>);
}  // namespace detail

// Waits until the predicate is true. Has a constructor on purpose: GCC 12
// would double-destroy an aggregate Until{...} and the function it holds.
class Until {
 public:
  template <detail::UntilPredicate F>
  explicit Until(F&& condition) : condition_(std::forward<F>(condition)) {}

 private:
  friend class Routine;  // its promise takes the predicate
  std::function<bool()> condition_;
};

namespace detail {
struct RoutineEntry;
}

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, nullptr); }
  Handle handle_;
};

// A weak handle on a started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  void Stop();

 private:
  friend class RoutineScheduler;
  RoutineHandle(RoutineScheduler* scheduler, std::uint64_t id, std::weak_ptr<char> life)
      : scheduler_(scheduler), id_(id), life_(std::move(life)) {}
  RoutineScheduler* scheduler_ = nullptr;
  std::uint64_t id_ = 0;
  std::weak_ptr<char> life_;  // the scheduler's
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Routine routine, RoutineOwner* owner = nullptr);
  void StopAll(const RoutineOwner* owner);
  void StopAll();
  std::size_t RunningCount() const;
  std::size_t RunningCount(const RoutineOwner* owner) const;
  // Expires when the scheduler is destroyed.
  std::weak_ptr<char> Life() const { return life_; }

  // Real seconds until a waiting routine resumes (0: on the next frame, as
  // for NextFrame and Until), or nothing when none waits on time.
  std::optional<double> SecondsUntilDue() const;

  // Resumes every routine whose wait is over (the loop's routine phase).
  void Tick();

 private:
  friend struct Routine::promise_type;
  friend class RoutineHandle;

  detail::RoutineEntry* Find(std::uint64_t id) const;
  detail::RoutineEntry* Add(Routine::Handle handle, RoutineOwner* owner, std::uint64_t parent);
  void Resume(detail::RoutineEntry* entry);
  void Finish(detail::RoutineEntry* entry);
  void Stop(detail::RoutineEntry* entry);
  void Sweep();

  const Clock& clock_;
  std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;
  std::unordered_map<std::uint64_t, detail::RoutineEntry*> byId_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;  // nested Resume calls; sweeping waits until 0
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

// Something whose routines are stopped together: a view, a popup, a manager.
class RoutineOwner {
 public:
  explicit RoutineOwner(RoutineScheduler* scheduler = nullptr) { Bind(scheduler); }
  ~RoutineOwner() { StopAll(); }
  RoutineOwner(const RoutineOwner&) = delete;
  RoutineOwner& operator=(const RoutineOwner&) = delete;

  void Bind(RoutineScheduler* scheduler);
  RoutineScheduler* Scheduler() const { return schedulerLife_.expired() ? nullptr : scheduler_; }
  RoutineHandle Start(Routine routine);
  void StopAll();
  std::size_t RunningCount() const { return Scheduler() ? scheduler_->RunningCount(this) : 0; }

 private:
  RoutineScheduler* scheduler_ = nullptr;
  std::weak_ptr<char> schedulerLife_;
};

// ---- coroutine machinery ---------------------------------------------------

namespace detail {

enum class Wait { None, Frame, Seconds, RealSeconds, Condition, Child };

struct RoutineEntry {
  std::uint64_t id = 0;
  Routine::Handle handle;
  RoutineOwner* owner = nullptr;
  std::uint64_t parent = 0;  // the routine waiting on this one
  std::uint64_t child = 0;   // the routine this one waits on
  Wait wait = Wait::None;
  std::uint64_t waitFrame = 0;
  double until = 0.0;
  std::function<bool()> condition;
  bool running = false;
  bool stopRequested = false;
  bool done = false;
};

}  // namespace detail

struct Routine::promise_type {
  RoutineScheduler* scheduler = nullptr;
  detail::RoutineEntry* entry = nullptr;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  struct SimpleWait {
    promise_type* promise;
    detail::Wait kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
  };
  struct ConditionWait {
    promise_type* promise;
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}
  };
  struct ChildWait {
    promise_type* promise;
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}
  };

  SimpleWait await_transform(NextFrame) { return {this, detail::Wait::Frame, 0.0}; }
  SimpleWait await_transform(Seconds s) { return {this, detail::Wait::Seconds, s.seconds}; }
  SimpleWait await_transform(RealSeconds s) { return {this, detail::Wait::RealSeconds, s.seconds}; }
  ConditionWait await_transform(Until&& u) { return {this, std::move(u.condition_)}; }
  ConditionWait await_transform(const Until& u) { return {this, u.condition_}; }
  ChildWait await_transform(Routine&& child) { return {this, std::move(child)}; }
};

}  // namespace freecell::engine
