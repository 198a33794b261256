#pragma once
// The JSON forms of the profile (stored locally) and of the sync record (sent
// online): every record below is one object whose members are its fields in
// declaration order. The table rows and settings a profile carries are
// declared here too, since the profile is where they are stored.

#include <optional>
#include <string>
#include <string_view>

#include "model/ProfileData.h"
#include "persistence/JsonRecord.h"

namespace freecell {

FREECELL_JSON_RECORD(TierData, Id, Score)
FREECELL_JSON_RECORD(ProgressData, ProgressRequire)
FREECELL_JSON_RECORD(GoalData, Id, Type, Progress, BonusGoal)
FREECELL_JSON_RECORD(RankData, Id, Title, ScoreRequire)
FREECELL_JSON_RECORD(SettingData, IsSoundEffOn, IsCardHightLightOn, IsEmptyTableauOn, IsHighlightNextCardOn,
                     IsAutoHintOn, IsAutoCollectGoals, Orientation, FreecellLocation)
FREECELL_JSON_RECORD(ResultData, PlayScore, Time, Moves)
FREECELL_JSON_RECORD(ThemeProfileData, Id, IsNew)
FREECELL_JSON_RECORD(GoalPickup, Id, Status, Data)
FREECELL_JSON_RECORD(MineRankData, Rank, CurrentProgress)
FREECELL_JSON_RECORD(StatisticsLine, GamesPlayed, GamesWon, CurrentWinStreak, BestWinStreak, BestTime, TotalWinTime,
                     FewestMoves, TotalWinMoves, BestScore)
FREECELL_JSON_RECORD(PlayStatistics, Overall, ListTier)
FREECELL_JSON_RECORD(ProfileData, TimePlayedGame, TotalTrophy, WinStreak, ScoreLeaderboard, Level, Exp, Year, Month,
                     Day, IdBgSelected, IdCardFaceSelected, IdCardBackSelected, SettingData, HighestResult, ListIdsBg,
                     ListIdsCardFace, ListIdsCardBack, ListGoalPickup, MineRank, IndexHighestTier, ListTierData,
                     UserName, Statistics)
FREECELL_JSON_RECORD(ProfileSync, TimePlayedGame, TotalTrophy, ScoreLeaderboard, Level, WinStreak, Exp, ListTierData,
                     ListGoalId, MineRank)

// The compact text sent online. The online store never receives null: an
// absent rank is written as a rank holding default values.
std::string ProfileSyncToText(const ProfileSync& sync);
// The record, or none when the text is not a sync record (including the JSON
// text null); why is logged. A rank of default values reads as absent;
// numbers out of a profile's range are brought into it (ProfileLimits.h).
std::optional<ProfileSync> ParseProfileSync(std::string_view text);

}  // namespace freecell
