#include "model/ProfileJson.h"

#include "base/Log.h"
#include "model/ProfileLimits.h"
#include "persistence/JsonService.h"

namespace freecell {

std::string ProfileSyncToText(const ProfileSync& sync) {
  ordered_json text = json::Write(sync);
  if (!sync.MineRank) text["MineRank"] = json::Write(MineRankData{});
  return text.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::optional<ProfileSync> ParseProfileSync(std::string_view text) {
  std::string whyNot;
  auto sync = JsonService::ToObject<ProfileSync>(text, &whyNot);
  if (!sync) {
    Log::Warning("Online profile is not readable: " + whyNot);
    return sync;
  }
  // An absent rank is sent as a rank of default values; read back, it is
  // absent again, so it never stands in for a real rank.
  if (sync->MineRank && sync->MineRank->Rank == RankData{} && sync->MineRank->CurrentProgress == 0) {
    sync->MineRank.reset();
  }
  ReportClamped("The online profile", ClampSyncNumbers(*sync));
  return sync;
}

}  // namespace freecell
