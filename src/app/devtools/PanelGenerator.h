#pragma once
// The developer panel's deal generator on a worker thread. It plays on
// boards of its own (each of its solvers owns one), never on the live board,
// so the game stays playable while it runs. The panel polls it once a frame;
// going away stops the run and waits for the worker.
#include <atomic>
#include <thread>

#include "tools/dealgen/DealGenerator.h"

namespace freecell::app {

class PanelGenerator {
 public:
  PanelGenerator() = default;
  ~PanelGenerator();
  PanelGenerator(const PanelGenerator&) = delete;
  PanelGenerator& operator=(const PanelGenerator&) = delete;

  // False (logged) while a run is under way.
  bool Start(tools::GeneratorSettings settings);
  bool IsRunning() const { return running_.load(); }
  // Deals accepted so far in the current or last run.
  int Accepted() const { return accepted_.load(); }
  // True once, on the main thread's poll after the worker has finished.
  bool TakeFinished();
  bool LastRunWroteFiles() const { return filesOk_.load(); }
  void Stop();

 private:
  std::thread worker_;
  std::atomic<bool> running_{false};
  std::atomic<bool> finished_{false};
  std::atomic<bool> cancel_{false};
  std::atomic<bool> filesOk_{true};
  std::atomic<int> accepted_{0};
};

}  // namespace freecell::app
