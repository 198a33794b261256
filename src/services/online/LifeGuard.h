#pragma once
// Calls handed to the scheduler or the network outlive nothing: a call
// wrapped by a guard does nothing once the guard's owner is gone.
//
//   scheduler.NextFrame(guard_.Wrap([this] { ... }));

#include <functional>
#include <memory>
#include <utility>

namespace freecell::services {

class LifeGuard {
 public:
  template <typename Fn>
  auto Wrap(Fn fn) const {
    return [alive = std::weak_ptr<bool>(token_), fn = std::move(fn)](auto&&... args) mutable {
      if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<bool> token_ = std::make_shared<bool>(true);
};

}  // namespace freecell::services
