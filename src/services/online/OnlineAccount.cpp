/*
 * Keeps one account as a JSON object with a localId and a refreshToken. Load turns a missing,
 * unreadable or malformed file into the same empty result, so its caller has a single case to
 * handle, and Save logs a failure instead of throwing it on.
 */
#include "services/online/OnlineAccount.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "persistence/FilePaths.h"
#include "persistence/SaveFile.h"

namespace freecell::services {

OnlineAccountFile::OnlineAccountFile(std::filesystem::path privateFolder)
    : path_(FilePaths::In(privateFolder, FilePaths::OnlineAccount)) {}

std::optional<OnlineAccount> OnlineAccountFile::Load() const {
  const SaveFile::JsonText text = SaveFile::ReadJson(path_, true);
  if (text.status == SaveFile::JsonText::Status::Missing) return std::nullopt;
  if (text.status == SaveFile::JsonText::Status::Unreadable) {
    Log::Warning("The online account file " + path_.string() + " " + text.problem + "; signing up afresh");
    return std::nullopt;
  }
  const auto json = nlohmann::json::parse(text.json, nullptr, false);
  // Text that failed to parse is not an object and stops at the first test. The null default makes
  // a missing key fail is_string() like one of the wrong type, so the get calls below cannot
  // throw.
  if (!json.is_object() || !json.value("localId", nlohmann::json()).is_string() ||
      !json.value("refreshToken", nlohmann::json()).is_string()) {
    Log::Warning("The online account file " + path_.string() + " holds no account; signing up afresh");
    return std::nullopt;
  }
  OnlineAccount account{json["localId"].get<std::string>(), json["refreshToken"].get<std::string>()};
  if (account.LocalId.empty() || account.RefreshToken.empty()) return std::nullopt;
  return account;
}

void OnlineAccountFile::Save(const OnlineAccount& account) const {
  const nlohmann::json json = {{"localId", account.LocalId}, {"refreshToken", account.RefreshToken}};
  try {
    SaveFile::WriteJson(path_, json.dump(), true);
    // Comes after the write because the file must exist; a failure here lands in the same catch.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  } catch (const std::exception& e) {
    Log::Error("Cannot save the online account to " + path_.string() + ": " + e.what());
  }
}

void OnlineAccountFile::Clear() const {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

}  // namespace freecell::services
