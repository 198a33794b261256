#pragma once
// A multicast event: subscribers are called synchronously in the order they
// subscribed. A subscriber may unsubscribe itself or any other while being
// called; the call walks a snapshot and skips entries removed meanwhile.
// Subscribers added during a call are first called on the next raise.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace freecell {

using SubscriptionId = std::uint64_t;

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  SubscriptionId Subscribe(Handler handler) {
    auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(handler), true});
    entries_.push_back(entry);
    return entry->id;
  }

  void Unsubscribe(SubscriptionId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->alive = false;
        entries_.erase(it);
        return;
      }
    }
  }

  void UnsubscribeAll() {
    for (auto& e : entries_) e->alive = false;
    entries_.clear();
  }

  void Raise(Args... args) const {
    const auto snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (entry->alive) entry->handler(args...);
    }
  }

  std::size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    SubscriptionId id;
    Handler handler;
    bool alive;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  SubscriptionId nextId_ = 1;
};

// Unsubscribes when it goes away, so a view cannot outlive its subscription.
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  template <typename... Args>
  ScopedSubscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
      : cancel_([&event, id = event.Subscribe(std::move(handler))] { event.Unsubscribe(id); }) {}
  ScopedSubscription(ScopedSubscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
  ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      cancel_ = std::exchange(other.cancel_, {});
    }
    return *this;
  }
  ~ScopedSubscription() { Reset(); }

  void Reset() {
    if (cancel_) std::exchange(cancel_, {})();
  }

 private:
  std::function<void()> cancel_;
};

}  // namespace freecell
