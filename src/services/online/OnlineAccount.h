#pragma once
// The anonymous account this device signed up with: its id and refresh
// token, kept in the private data folder encrypted like the profile (and
// readable by its owner only), so a restart refreshes the token instead of
// making a new account that could no longer write the player's records.

#include <filesystem>
#include <optional>
#include <string>

namespace freecell::services {

struct OnlineAccount {
  std::string LocalId;
  std::string RefreshToken;
};

class OnlineAccountFile {
 public:
  explicit OnlineAccountFile(std::filesystem::path privateFolder);

  // Nothing when there is no file or it cannot be read (logged).
  std::optional<OnlineAccount> Load() const;
  // A failed write is logged; the account still works for this run.
  void Save(const OnlineAccount& account) const;
  void Clear() const;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace freecell::services
