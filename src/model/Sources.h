#pragma once
// Where the model gets today's date. Injected so tests run on a fixed day.
// (Random numbers come from config's RandomSource.)

#include "model/Date.h"

namespace freecell {

class DateSource {
 public:
  virtual ~DateSource() = default;
  virtual Date Today() const = 0;
};

// The device's local calendar day.
class SystemDateSource final : public DateSource {
 public:
  Date Today() const override;
};

// Always the same day.
class FixedDateSource final : public DateSource {
 public:
  explicit FixedDateSource(Date day) : day_(day) {}
  Date Today() const override { return day_; }
  void Set(Date day) { day_ = day; }

 private:
  Date day_;
};

}  // namespace freecell
