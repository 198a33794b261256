#pragma once
// Plain-text log at three levels. Every subsystem writes through here so tests
// can capture what was logged and tools can silence it.

#include <functional>
#include <string>
#include <string_view>

namespace freecell {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // Replaces where lines go (the default prints to stderr); returns the old sink.
  // An empty sink restores the default.
  static Sink SetSink(Sink sink);
};

const char* ToString(LogLevel level);

}  // namespace freecell
