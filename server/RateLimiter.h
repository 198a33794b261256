#pragma once
// Hits per minute, counted in storage rather than in memory, so every
// server behind one load balancer sees the same counts and a restart
// forgets nothing.

#include <cstdint>
#include <string>

#include "Clock.h"
#include "Store.h"

namespace freecell::server {

class RateLimiter {
 public:
  RateLimiter(Store& store, const Clock& clock) : store_(store), clock_(clock) {}

  // Counts this hit; false once `bucket` has had more than `perMinute`
  // hits in the current minute.
  bool Allow(const std::string& bucket, std::int64_t perMinute) {
    return store_.Hit(bucket, clock_.NowSeconds() / 60) <= perMinute;
  }

 private:
  Store& store_;
  const Clock& clock_;
};

}  // namespace freecell::server
