#include "engine/Preferences.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "base/Log.h"

namespace freecell::engine {
namespace {

// Keys are written percent-encoded where they could break a line.
std::string Encode(const std::string& key) {
  std::string out;
  for (unsigned char c : key) {
    if (c == '%' || c == '=' || c == '\n' || c == '\r') {
      static const char* kHex = "0123456789ABCDEF";
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string Decode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      int value = 0;
      std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
      out += static_cast<char>(value);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

int MemoryPreferences::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void FilePreferences::Load() {
  std::ifstream in(file_);
  if (!in) return;  // first run
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    const std::size_t eq = line.rfind('=');
    int value = 0;
    if (eq == std::string::npos ||
        std::from_chars(line.data() + eq + 1, line.data() + line.size(), value).ec != std::errc{}) {
      Log::Warning("Preferences " + file_.string() + " line " + std::to_string(lineNumber) + " is not key=number; skipped.");
      continue;
    }
    values_[Decode(line.substr(0, eq))] = value;
  }
}

void FilePreferences::SetInt(const std::string& key, int value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_[key] = value;
  Save();
}

void FilePreferences::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0) Save();
}

void FilePreferences::Save() {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::filesystem::path temporary = file_;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const auto& [key, value] : values_) out << Encode(key) << '=' << value << '\n';
    if (!out) {
      Log::Error("Preferences cannot be written to " + temporary.string() + "; they are kept for this run only.");
      return;
    }
  }
  std::filesystem::rename(temporary, file_, ec);
  if (ec) Log::Error("Preferences cannot replace " + file_.string() + ": " + ec.message());
}

}  // namespace freecell::engine
