// A won deal from the auto-complete to the next deal: the result popup
// opens over a lowered blocker with the board's numbers, New deal closes
// it, the banner adds the win's points and the next deal is dealt.
#include "PopupWorld.h"
#include "testing/LogCapture.h"
#include "engine/scene/TextView.h"
#include "popups/exp/PopupExp.h"
#include "popups/result/PopupResult.h"
#include "ui/Button.h"

namespace freecell::popups {
namespace {

using testing::PlayToResult;
using testing::PopupWorld;

// Plays a deal to its win and follows what comes after: the result popup, the banner with the
// points, and the next deal. PlayToResult brings a new world to the open result; from there the
// tests advance time, tap, and read the board, the popup stack and the rank. CardsHome adds up the
// foundations, so 52 means a finished deal and 0 a new one.
int CardsHome(const DeckData& deck) {
  int home = 0;
  for (const FoundationData& f : deck.ListFoundation) home += static_cast<int>(f.ListCard.size());
  return home;
}

TEST(WinFlowTest, AWinShowsOneResult) {
  PopupWorld w;
  // Capturing starts before play, or the line logged on the way to the result would be missed.
  LogCapture log;
  PlayToResult(w);
  ASSERT_TRUE(w.C().IsWinGame());
  // Gives a second request time to show itself as another popup or another line.
  w.h.Advance(2.0f);
  EXPECT_EQ(w.manager->TotalPopupOnStack(), 1);
  int lines = 0;
  for (const LogCapture::Line& line : log.Lines()) lines += line.text == "Show result popup" ? 1 : 0;
  EXPECT_EQ(lines, 1) << "the controller says it once; the popup requests do not repeat it";
}

TEST(WinFlowTest, TheLastCardHomeLeadsToTheResultTheBannerAndTheNextDeal) {
  PopupWorld w;
  PlayToResult(w);
  ASSERT_TRUE(w.C().Board().IsCompletedGame);
  EXPECT_EQ(CardsHome(w.C().Board().DeckData), 52);
  ASSERT_EQ(w.manager->TotalPopupOnStack(), 1) << "the result opens after the board fades";
  auto& result = *static_cast<PopupResult*>(w.manager->GetPopupOnTopStack());
  EXPECT_EQ(result.PopupType, PopupType::Popup_Result);
  EXPECT_FALSE(w.manager->IsBlocking()) << "the win's blocker is lowered under the result";
  // The numbers count up once the popup is shown, so the texts match the final values only after
  // both spans.
  w.h.Advance(PopupWorld::kShown + PopupResult::kCountUpSeconds);
  const ResultData& r = w.C().Board().MyResult;
  EXPECT_EQ(result.Potrait().Moves->Text(), std::to_string(r.Moves));
  EXPECT_EQ(result.Potrait().Time->Text(), std::to_string(PopupResult::WholeSeconds(r.Time)));

  // A copy, because the rank changes while the banner runs.
  const MineRankData before = w.Rank();
  w.h.Tap(&result.Potrait().NewDeal->GetNode());
  w.h.Advance(PopupWorld::kClosed);
  EXPECT_TRUE(w.manager->PopupExp().IsShowing());
  w.h.Advance(4.0f);
  EXPECT_FALSE(w.manager->PopupExp().IsShowing()) << "the banner ran to its end";
  EXPECT_FALSE(w.C().Board().IsCompletedGame) << "the next deal is on the table";
  EXPECT_EQ(CardsHome(w.C().Board().DeckData), 0);
  std::size_t dealt = 0;
  for (const PileData& pile : w.C().Board().DeckData.ListPile) dealt += pile.ListCardInPile.size();
  EXPECT_EQ(dealt, 52u);
  EXPECT_NE(w.Rank().Rank.Id, before.Rank.Id) << "100 points leave Novice";
  EXPECT_FALSE(w.Screen().IsInputDisabled());
}

}  // namespace
}  // namespace freecell::popups
