#pragma once
// The card flight time without a tuning table.

#include "core/ports/DataPorts.h"

namespace freecell {

class FixedTuning : public TuningPort {
 public:
  explicit FixedTuning(float timeMoveCard = 0.3f) : timeMoveCard_(timeMoveCard) {}
  float TimeMoveCard() const override { return timeMoveCard_; }

 private:
  float timeMoveCard_;
};

}  // namespace freecell
