#pragma once
// The controller's event surface, in declaration order. Every event is raised
// synchronously, subscribers in subscription order; a subscriber may remove
// itself (or another) while it is being called. Events marked "never raised"
// exist for subscribers but no operation of this game raises them.
//
// The progression records some events carry (themes, rank, profile sync) are
// defined by the player model; here they are only named.

#include <chrono>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/CardData.h"
#include "core/ResultData.h"
#include "core/SettingData.h"
#include "core/StepData.h"

namespace freecell {

enum class ThemeType;  // CardBack 0, CardFace 1, Background 2 (defined by the model)
struct ThemeData;
struct ProfileSync;
struct MineRankData;

struct ControllerEvents {
  Event<int> OnMoveAllCardInPack;                              // never raised
  Event<int, int> OnMoveToFoundation;                          // never raised
  Event<int, CardStatus, bool> OnStatusCardChange;             // idCard, status, isFlipCard
  Event<int, bool, int> OnScaleCardChange;                     // idCard, isScaled, amountCardOpen
  Event<const std::string&> OnShowTextNotify;                  // never raised
  Event<const StepData&> OnHintCard;                           // never raised
  Event<const ResultData&> OnUpdateResultUser;
  Event<bool> OnSoundEffChange;
  Event<bool> OnCardHighlightChange;
  Event<bool> OnEmptyTableauChange;
  Event<bool> OnHighlightNextCardChange;
  Event<bool> OnAutoHintChange;
  Event<bool> OnAutoCollectGoalsChange;
  Event<Orientation> OnOrientationChange;
  Event<FreeCellLocation> OnFreeCellLocationChange;
  Event<int, ThemeType> OnUnlockedTheme;                       // never raised
  Event<> OnRenewNotifyTheme;
  Event<const ThemeData&, bool> OnShowContentThemeInfo;        // never raised
  Event<int, ThemeType> OnSelectItemTheme;
  Event<> OnReloadCardFace;
  Event<int, int> OnExpChange;                                 // never raised
  Event<std::chrono::year_month_day> OnUnlockDailyChallenge;
  Event<int> OnReloadCardData;                                 // idCard
  Event<> OnEndCinematic;
  Event<bool> OnBlockPannel;                                   // isBlock
  Event<const std::string&> OnShowBoardTextInfo;               // never raised
  Event<const ThemeData&> OnUnlockRatingBg;                    // never raised
  Event<const ProfileSync&> OnLogingFirebaseCompleted;
  Event<int> OnScoreChange;
  Event<int> OnMoveChange;
  Event<int> OnUpdateGoalDone;
  Event<const MineRankData&> OnUpdateNewRankData;
  Event<bool> OnCancelAutoComplete;
  Event<const std::vector<int>&, bool> OnHighLightCardNextCardToHomeCell;  // card IDs, isFirst
  Event<> OnRecaculateCardOnPile;
};

}  // namespace freecell
