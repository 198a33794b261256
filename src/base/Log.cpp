/*
 * Sends each message to the installed sink, or to stderr while that is empty. The sink and its
 * mutex are function-local statics, made on first use, and both Write and SetSink lock before
 * touching the sink.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>

namespace freecell {
namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  // The generator's workers log too, so writes are serialised.
  std::lock_guard lock(SinkMutex());
  if (CurrentSink()) {
    // The sink runs under a non-recursive lock, so it must not log or call SetSink itself.
    CurrentSink()(level, message);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

}  // namespace freecell
