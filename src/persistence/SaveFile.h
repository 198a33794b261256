#pragma once
// The record-independent half of LocalPersistentService: turning a file into
// JSON text (decrypting when asked) and JSON text into a file.

#include <filesystem>
#include <string>
#include <string_view>

namespace freecell::SaveFile {

struct JsonText {
  enum class Status { Missing, Unreadable, Read };
  Status status = Status::Missing;
  std::string json;          // when Read
  std::string problem;       // when Unreadable: what was wrong, for the log
  bool hasContent = false;   // the file holds bytes (worth keeping if unreadable)
};

// Missing when there is no file; Unreadable when it cannot be read, is empty or
// (with `useEncrypt`) does not decrypt, or the plain text is empty.
JsonText ReadJson(const std::filesystem::path& path, bool useEncrypt);

// Writes `json`, encrypted with the save key when `useEncrypt`, atomically.
// Throws (std::filesystem::filesystem_error, or std::runtime_error from the cipher).
void WriteJson(const std::filesystem::path& path, std::string_view json, bool useEncrypt);

}  // namespace freecell::SaveFile
