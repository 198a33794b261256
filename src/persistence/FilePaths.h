#pragma once
// Names of the files in the application's private data folder. Each name is
// appended to the folder's path; the app passes the platform's folder in.

#include <filesystem>
#include <string_view>

namespace freecell {

struct FilePaths {
  static constexpr std::string_view Profile = "/1f0e92198362183612836123873126";
  static constexpr std::string_view Profile_backup = "/1f0e92198362183612836123873126_bk";
  // The daily-challenge calendar of the year, encrypted like the profile.
  static constexpr std::string_view DailyChallenge = "/1f0e92198362183612836123873126_123456";
  static constexpr std::string_view DailyChallenge_backup = DailyChallenge;
  // The preferences store (integers under text keys), plain JSON.
  static constexpr std::string_view Preferences = "/preferences.json";
  // The online account (its id and refresh token), encrypted like the profile.
  static constexpr std::string_view OnlineAccount = "/online_account";

  // `dataFolder` + `name`. A trailing separator on the folder (SDL_GetPrefPath
  // ends with one) is not doubled. An empty folder is a programming error and
  // throws std::invalid_argument rather than writing to the file system root.
  static std::filesystem::path In(const std::filesystem::path& dataFolder, std::string_view name);
};

}  // namespace freecell
