#pragma once
// Strips the recorded solutions from deal files: what ships is the card order only.

#include <string>

namespace freecell::tools {

class ToolsClearData {
 public:
  // Deal numbers 0 .. _totalMapReplace - 1 are visited.
  int _totalMapReplace = 0;
  // Folder holding "Data/RandomDeal/"; each stripped file replaces the one it was read from.
  std::string ResourceRoot = "data";

  // Returns the number of files rewritten; missing or unreadable files are logged and skipped.
  int ReplaceAllData();
  // Strips one file in place.
  static bool ReplaceFile(const std::string& path);
};

}  // namespace freecell::tools
