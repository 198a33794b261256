/*
 * Holds plain pointers that start out null and are not freed here, so whoever fills them in must
 * keep the objects alive while the bundle is in use.
 */
#pragma once
// Everything the controller reaches outside the rules, in one bundle.

#include "core/ports/BoardViewPorts.h"
#include "core/ports/DataPorts.h"
#include "core/ports/ProgressionPort.h"
#include "core/ports/ServicePorts.h"

namespace freecell {

struct ControllerPorts {
  BoardScreenPort* Screen = nullptr;
  CardFlightPort* Flights = nullptr;
  PoolEffectsPort* Pool = nullptr;
  SoundPort* Sound = nullptr;
  PopupPort* Popups = nullptr;
  AdsPort* Ads = nullptr;
  AnalyticsPort* Analytics = nullptr;
  PreferencesPort* Preferences = nullptr;
  IdleHintClockPort* IdleClock = nullptr;
  SchedulerPort* Scheduler = nullptr;
  ProgressionPort* Progression = nullptr;
  GoalCounterPort* Goals = nullptr;
  const DealTable* Deals = nullptr;
  const TextSource* Texts = nullptr;
  const TuningPort* Tuning = nullptr;

  bool IsComplete() const {
    // True only when all fifteen pointers are set. A newly added port has to join this chain too,
    // or a null one goes unnoticed.
    return Screen && Flights && Pool && Sound && Popups && Ads && Analytics && Preferences && IdleClock &&
           Scheduler && Progression && Goals && Deals && Texts && Tuning;
  }
};

}  // namespace freecell
