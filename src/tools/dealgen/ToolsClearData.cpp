/*
 * Strips the stored solutions from numbered deal files, rewriting them in place. ReplaceAllData
 * walks the numbers and hands each existing file to ReplaceFile, which reads, parses, empties the
 * move list and writes the deal back.
 */
#include "tools/dealgen/ToolsClearData.h"

#include <filesystem>

#include "base/AtomicFile.h"
#include "base/Log.h"
#include "core/LevelData.h"
#include "persistence/FileIO.h"

namespace freecell::tools {

bool ToolsClearData::ReplaceFile(const std::string& path) {
  const FileIO::ReadResult file = FileIO::ReadWholeFile(path);
  if (file.status != FileIO::ReadResult::Status::Read) {
    Log::Error("Deal file " + path + " cannot be read: " +
               (file.status == FileIO::ReadResult::Status::Missing ? "it is missing" : file.error));
    return false;
  }
  LevelDataParse parsed = ParseLevelData(file.content);
  if (!parsed.level) {
    Log::Error("Deal file " + path + " is not a deal: " + parsed.error);
    return false;
  }
  // Just the moves are dropped; the card list is written back as parsed.
  parsed.level->ListMoveData.clear();
  std::string error;
  if (WriteFileAtomically(path, LevelDataToJson(*parsed.level), &error)) return true;
  Log::Error("Cannot write the stripped deal file " + path + ": " + error);
  return false;
}

// Returns the number of files rewritten; a failure on one file is logged and the walk goes on.
int ToolsClearData::ReplaceAllData() {
  int replaced = 0;
  int missing = 0;
  // The limit is exclusive: a value of 4 visits 0 to 3, which is why the warning below names the
  // limit minus one.
  for (int number = 0; number < _totalMapReplace; ++number) {
    const std::string path =
        ResourceRoot + "/Data/RandomDeal/Map_" + std::to_string(number) + ".txt";
    if (!std::filesystem::exists(path)) {
      // Deal numbers start at 1: Map_0 is never a deal.
      if (number > 0) ++missing;
      continue;
    }
    if (ReplaceFile(path)) {
      ++replaced;
    } else {
      Log::Error("Deal file " + path + " could not be stripped; it was left as it was");
    }
  }
  if (missing > 0) {
    Log::Warning("Strip: " + std::to_string(missing) + " of the deal numbers 1.." +
                 std::to_string(_totalMapReplace - 1) + " have no file under " + ResourceRoot +
                 "/Data/RandomDeal");
  }
  return replaced;
}

}  // namespace freecell::tools
