/*
 * Moves JSON text between a file and memory, passing it through the save-key cipher when asked.
 * ReadJson reports its failures in the returned status and problem text, so that its caller can
 * choose between backup and fresh record, while WriteJson lets exceptions through.
 */
#include "persistence/SaveFile.h"

#include <optional>

#include "persistence/EncryptionUtil.h"
#include "persistence/FileIO.h"

namespace freecell::SaveFile {

JsonText ReadJson(const std::filesystem::path& path, bool useEncrypt) {
  FileIO::ReadResult file = FileIO::ReadWholeFile(path);
  JsonText result;
  switch (file.status) {
    case FileIO::ReadResult::Status::Missing:
      return result;
    case FileIO::ReadResult::Status::Failed:
      result.status = JsonText::Status::Unreadable;
      result.problem = "cannot be read: " + file.error;
      result.hasContent = true;  // unknown; keeping it costs nothing
      return result;
    case FileIO::ReadResult::Status::Read:
      break;
  }

  // Unreadable is assumed from here on; just the two successful exits change it to Read, so the
  // early returns need only set the problem.
  result.status = JsonText::Status::Unreadable;
  result.hasContent = !file.content.empty();
  if (file.content.empty()) {
    result.problem = "the file is empty";
    return result;
  }
  if (!useEncrypt) {
    result.status = JsonText::Status::Read;
    result.json = std::move(file.content);
    return result;
  }
  std::optional<std::string> plain = EncryptionUtil::WithSaveKey().Decrypt(file.content);
  if (!plain) {
    result.problem = "it does not decrypt: not Base64, damaged, or written under another key";
    return result;
  }
  // Here hasContent stays true, since the file did hold cipher bytes, and the caller can still set
  // it aside.
  if (plain->empty()) {
    result.problem = "it decrypts to nothing";
    return result;
  }
  result.status = JsonText::Status::Read;
  result.json = std::move(*plain);
  return result;
}

void WriteJson(const std::filesystem::path& path, std::string_view json, bool useEncrypt) {
  if (useEncrypt) {
    FileIO::WriteFileAtomically(path, EncryptionUtil::WithSaveKey().Encrypt(json));
  } else {
    FileIO::WriteFileAtomically(path, json);
  }
}

}  // namespace freecell::SaveFile
