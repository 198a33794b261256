#include "app/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace freecell::app {
namespace {

// A signal handler can reach nothing but a flag of static storage.
volatile std::sig_atomic_t received = 0;

extern "C" void OnQuitSignal(int signal) { received = signal; }

}  // namespace

void QuitSignals::Install() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
}

int QuitSignals::Take() {
  const int signal = received;
  received = 0;
  return signal;
}

}  // namespace freecell::app
