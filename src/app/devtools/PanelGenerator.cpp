/*
 * Runs one deal generator at a time on a worker thread and shares its state with the polling
 * thread through atomics.
 */
#include "app/devtools/PanelGenerator.h"

#include "base/Log.h"

namespace freecell::app {

PanelGenerator::~PanelGenerator() { Stop(); }

bool PanelGenerator::Start(tools::GeneratorSettings settings) {
  if (running_.load()) {
    Log::Warning("The generator is already running; wait for \"Done\"");
    return false;
  }
  // An ended worker is still joinable, and assigning over a joinable thread would terminate the
  // program.
  if (worker_.joinable()) worker_.join();
  cancel_.store(false);
  finished_.store(false);
  accepted_.store(0);
  running_.store(true);
  settings.Cancel = &cancel_;
  worker_ = std::thread([this, settings] {
    tools::DealGenerator generator(settings);
    const bool ok = generator.Run([this](const tools::GeneratorProgress& p) { accepted_.store(p.Accepted); });
    // The count and file result are stored before finished_, so whoever sees the end reads final
    // values.
    accepted_.store(static_cast<int>(generator.Deals().size()));
    filesOk_.store(ok);
    running_.store(false);
    finished_.store(true);
  });
  return true;
}

bool PanelGenerator::TakeFinished() { return finished_.exchange(false); }

void PanelGenerator::Stop() {
  cancel_.store(true);
  if (worker_.joinable()) worker_.join();
}

}  // namespace freecell::app
