// The theme popup: every theme from the item pool with its selection, lock
// and NEW marks; choosing a card face, a back and a background (the board
// follows, a restart keeps them); the tabs' slides; the banner and the
// shorter portrait screens.
#include <string>

#include "PopupWorld.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/TextView.h"
#include "popups/theme/CardDemoItemView.h"
#include "popups/theme/PopupTheme.h"
#include "popups/theme/ThemeItemPool.h"
#include "popups/theme/ThemeItemView.h"
#include "ui/Button.h"
#include "ui/ScrollArea.h"
#include "ui/Tabs.h"

namespace freecell::popups {
namespace {

using testing::PopupWorld;
using testing::Shape;

// Returns before the fade-in has passed, so a test can check the locked buttons first. Tests that
// tap or close wait for kShown themselves.
PopupTheme& Open(PopupWorld& w) {
  w.requests->RequestShowPopupTheme();
  auto* popup = dynamic_cast<PopupTheme*>(w.manager->GetPopupOnTopStack());
  EXPECT_NE(popup, nullptr);
  return *popup;
}

// Keeps the order of the thumbnails, so comparing the result checks order as well as contents.
std::vector<int> IdsOf(const PopupTheme::Page& page) {
  std::vector<int> ids;
  for (const ThemeItemView* item : page.Items) ids.push_back(item->Data().Id);
  return ids;
}

// Looks a thumbnail up by theme id in the layout on screen, so a test does not depend on its
// position. If none matches, the failure is recorded and the first thumbnail returned, which keeps
// the reference valid.
ThemeItemView& Item(const PopupTheme& popup, int tab, int id) {
  for (ThemeItemView* item : popup.Shown().Pages[static_cast<std::size_t>(tab)].Items) {
    if (item->Data().Id == id) return *item;
  }
  ADD_FAILURE() << "no thumbnail " << id << " on tab " << tab;
  return *popup.Shown().Pages[0].Items.front();
}

// A page in view stands at 0; the others wait one slide distance to the right (+) or left (-).
float PageX(const PopupTheme& popup, int tab) {
  return popup.Potrait().Pages[static_cast<std::size_t>(tab)].Area->GetNode().Position().x;
}

TEST(PopupThemeTest, ShowsEveryThemeOfTheTablesWithItsMarks) {
  PopupWorld w;
  PopupTheme& popup = Open(w);
  for (const PopupTheme::Layout* l : {&popup.Potrait(), &popup.Landscape()}) {
    EXPECT_EQ(IdsOf(l->Pages[PopupTheme::kTabCardFace]), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(IdsOf(l->Pages[PopupTheme::kTabBackground]), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(IdsOf(l->Pages[PopupTheme::kTabCardBack]), (std::vector<int>{0, 1}));
  }
  // 3 faces, 4 backgrounds and 2 backs make 9 thumbnails, and each of the two layouts has its own
  // set: 18.
  EXPECT_EQ(popup.Pool().CreatedCount(), 18u) << "made once, before the popup showed";
  struct Case {
    int tab, id;
    bool selected, locked;
    std::string unlock;
  };
  // The trophy rows cover both word forms: 1 TROPHY and 3 TROPHIES.
  for (const Case& c : {Case{PopupTheme::kTabCardFace, 0, true, false, ""},
                        Case{PopupTheme::kTabCardFace, 1, false, true, "LEVEL 2"},
                        Case{PopupTheme::kTabBackground, 0, true, false, ""},
                        Case{PopupTheme::kTabBackground, 2, false, true, "1 TROPHY"},
                        Case{PopupTheme::kTabBackground, 3, false, true, "3 TROPHIES"},
                        Case{PopupTheme::kTabCardBack, 0, true, false, ""},
                        Case{PopupTheme::kTabCardBack, 1, false, true, "LEVEL 3"}}) {
    const ThemeItemView& item = Item(popup, c.tab, c.id);
    EXPECT_EQ(item.IsSelected(), c.selected) << c.tab << "/" << c.id;
    EXPECT_EQ(item.IsLocked(), c.locked) << c.tab << "/" << c.id;
    if (c.locked) {
      EXPECT_EQ(item.LockText().Text(), c.unlock);
    }
  }
  // Checked with no time passed since opening. The same button is tried again after the fade-in.
  EXPECT_FALSE(popup.Potrait().Close->Interactable()) << "nothing answers during the fade-in";
  EXPECT_FALSE(popup.Potrait().Tabs->Tab(1).Interactable());
  w.h.Advance(PopupWorld::kShown);
  EXPECT_TRUE(popup.IsPopupInited);
  EXPECT_TRUE(popup.Potrait().Close->Interactable());
  EXPECT_FLOAT_EQ(PageX(popup, PopupTheme::kTabCardFace), 0.0f);
  EXPECT_FLOAT_EQ(PageX(popup, PopupTheme::kTabBackground), PopupTheme::kSlideDistance);

  EXPECT_TRUE(popup.ClickClose());
  w.h.Advance(PopupWorld::kClosed);
  // The popup instance is reused, so the reference taken at the first opening still reads the
  // right pool.
  Open(w);
  EXPECT_EQ(popup.Pool().CreatedCount(), 18u) << "opening again makes nothing";
}

TEST(PopupThemeTest, ChoosingAFaceABackAndABackgroundChangesTheBoardAndSurvivesARestart) {
  PopupWorld w({540, 960, true});
  content::SpriteManager& sprites = *w.sprites;
  PopupTheme& popup = Open(w);
  w.h.Advance(PopupWorld::kShown);

  w.h.Tap(&Item(popup, PopupTheme::kTabCardFace, 2).Button().GetNode());
  EXPECT_EQ(w.model->IdCardFaceSelected, 2);
  EXPECT_TRUE(Item(popup, PopupTheme::kTabCardFace, 2).IsSelected());
  EXPECT_FALSE(Item(popup, PopupTheme::kTabCardFace, 0).IsSelected());
  EXPECT_TRUE(popup.Landscape().Pages[0].Items[2]->IsSelected()) << "both layouts";
  // The chosen id is in the model right after the tap; the sprites that follow from it are checked
  // after a short wait.
  w.h.Advance(0.2f);
  ASSERT_NE(sprites.SpirteCardFaceSelected, nullptr);
  EXPECT_EQ(sprites.SpirteCardFaceSelected->Name(), "Atlast/CardFaceType2");
  const CardDemoItemView& demo = *popup.Potrait().Demo.front();
  EXPECT_EQ(demo.Image().GetSprite(), sprites.GetSpriteCardFace(demo.Id)) << "the preview card follows";
  // The cards already on the board change as well. Each view is matched to its card by id, and the
  // card's NumberID picks the expected face.
  for (const board::CardView* view : w.game->Pool().ListCardViewUsing()) {
    const CardData* d = w.C().Board().DeckData.FindCard(view->Id);
    EXPECT_EQ(view->Face()->Get<engine::ImageView>()->GetSprite(), sprites.GetSpriteCardFace(d->NumberID));
  }

  popup.ClickTab(PopupTheme::kTabCardBack);
  // The slide has to end first, so the thumbnail is in its place when the tap lands on it.
  w.h.Advance(PopupTheme::kSlideSeconds + 0.05f);
  w.h.Tap(&Item(popup, PopupTheme::kTabCardBack, 1).Button().GetNode());
  EXPECT_EQ(w.model->IdCardBackSelected, 1) << "a locked back can be chosen too";
  EXPECT_EQ(w.C().IdCardBackSelected, 1);
  EXPECT_EQ(sprites.CardBackSpr(), sprites.GetSpriteCardBack(1)) << "the cards dealt next fly with it";
  EXPECT_EQ(w.model->IdCardFaceSelected, 2);

  popup.ClickTab(PopupTheme::kTabBackground);
  w.h.Advance(PopupTheme::kSlideSeconds + 0.05f);
  w.h.Tap(&Item(popup, PopupTheme::kTabBackground, 3).Button().GetNode());
  EXPECT_EQ(w.model->IdBackGroundSelected, 3);
  w.h.Advance(0.1f);
  // Fetched with an empty target, only to have the expected sprite at hand for the comparisons
  // below.
  const engine::SpritePtr third = sprites.GetSpriteBackground(content::SpriteManager::ImageTarget{}, 3);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(popup.Preview().GetSprite(), third) << "previewed behind the popup at once";
  // A background is first shown on the popup's own preview image. The board's image changes when
  // the popup closes, unlike the card faces, which change while it is open.
  EXPECT_NE(w.Screen().BackgroundImage()->GetSprite(), third) << "the board takes it on close";
  EXPECT_TRUE(popup.ClickClose());
  w.h.Advance(PopupWorld::kClosed);
  EXPECT_EQ(w.Screen().BackgroundImage()->GetSprite(), third);

  // Reads the three choices back from storage, to show that they were saved.
  const auto again = w.Restarted();
  EXPECT_EQ(again->IdCardFaceSelected, 2);
  EXPECT_EQ(again->IdCardBackSelected, 1);
  EXPECT_EQ(again->IdBackGroundSelected, 3);
}

TEST(PopupThemeTest, PressingTheCurrentTabDoesNothing) {
  PopupWorld w;
  PopupTheme& popup = Open(w);
  w.h.Advance(PopupWorld::kShown);
  // A slide started by this press would move the page out of place or bring it in again. The
  // positions must be the same as before the tap.
  w.h.Tap(&popup.Potrait().Tabs->Tab(PopupTheme::kTabCardFace).GetNode());
  w.h.Advance(0.1f);
  EXPECT_EQ(popup.IndexSelected(), PopupTheme::kTabCardFace);
  EXPECT_FLOAT_EQ(PageX(popup, PopupTheme::kTabCardFace), 0.0f);
  EXPECT_FLOAT_EQ(PageX(popup, PopupTheme::kTabBackground), PopupTheme::kSlideDistance);
  EXPECT_EQ(popup.Potrait().Tabs->Selected(), PopupTheme::kTabCardFace);
}

TEST(PopupThemeTest, TwoQuickTabSwitchesFinishTheFirstSlideFirst) {
  PopupWorld w;
  PopupTheme& popup = Open(w);
  w.h.Advance(PopupWorld::kShown);
  w.h.Tap(&popup.Potrait().Tabs->Tab(PopupTheme::kTabBackground).GetNode());
  EXPECT_EQ(popup.IndexSelected(), PopupTheme::kTabBackground);
  // A quarter of the way through, so the next tab change comes while both pages are still moving.
  w.h.Advance(PopupTheme::kSlideSeconds / 4);
  EXPECT_GT(PageX(popup, PopupTheme::kTabBackground), 0.0f) << "mid-slide";
  // The positions below are read with no time passed. The first slide jumps to its end, and only
  // then does the new page start from the right. Otherwise a page could be left standing between
  // its places.
  popup.ClickTab(PopupTheme::kTabCardBack);
  EXPECT_FLOAT_EQ(PageX(popup, PopupTheme::kTabCardFace), -PopupTheme::kSlideDistance) << "the first slide ended";
  EXPECT_FLOAT_EQ(PageX(popup, PopupTheme::kTabBackground), 0.0f);
  EXPECT_FLOAT_EQ(PageX(popup, PopupTheme::kTabCardBack), PopupTheme::kSlideDistance);
  w.h.Advance(PopupTheme::kSlideSeconds + 0.05f);
  EXPECT_FLOAT_EQ(PageX(popup, PopupTheme::kTabBackground), -PopupTheme::kSlideDistance);
  EXPECT_FLOAT_EQ(PageX(popup, PopupTheme::kTabCardBack), 0.0f);
  EXPECT_EQ(popup.Landscape().Tabs->Selected(), PopupTheme::kTabCardBack) << "both layouts";
  // The direction follows the tab order. Going from the last tab to the first, the new page enters
  // from the left and the old one leaves to the right.
  popup.ClickTab(PopupTheme::kTabCardFace);
  EXPECT_FLOAT_EQ(PageX(popup, PopupTheme::kTabCardFace), -PopupTheme::kSlideDistance) << "back from the left";
  w.h.Advance(PopupTheme::kSlideSeconds + 0.05f);
  EXPECT_FLOAT_EQ(PageX(popup, PopupTheme::kTabCardFace), 0.0f);
  EXPECT_FLOAT_EQ(PageX(popup, PopupTheme::kTabCardBack), PopupTheme::kSlideDistance);
}

TEST(PopupThemeTest, ShortPortraitScreensAndTheBannerShortenTheLayouts) {
  struct Case {
    const char* name;
    Shape shape;
    float banner;
    float potrait, landscape;  // the board rectangles' heights
  };
  // In portrait, the wider 2:3 and 3:4 screens get a board of 1310 where 9:16 has 1560. A banner
  // of 120 comes off both layouts: 1560 - 120 = 1440 and 960 - 120 = 840. On a landscape screen
  // the portrait board keeps its full height.
  for (const Case& c : {Case{"9:16", {540, 960}, 0, 1560, 960}, Case{"2:3", {640, 960}, 0, 1310, 960},
                        Case{"3:4", {720, 960}, 0, 1310, 960}, Case{"9:16 with a banner", {540, 960}, 120, 1440, 840},
                        Case{"landscape 3:2", {960, 640}, 0, 1560, 960}}) {
    PopupWorld w(c.shape);
    // Set before the popup opens, as the heights are checked right after it. The lambda refers to
    // the loop's case, which lasts as long as this world.
    w.manager->Context().BannerHeight = [&c] { return c.banner; };
    PopupTheme& popup = Open(w);
    EXPECT_FLOAT_EQ(popup.Potrait().Frame->SizeDelta().y, c.potrait) << c.name;
    EXPECT_FLOAT_EQ(popup.Landscape().Frame->SizeDelta().y, c.landscape) << c.name;
    w.requests->RequestHidePopupTheme();
  }
}

TEST(PopupThemeTest, ANewThemeIsMarkedUntilItsTabHasBeenSeen) {
  PopupWorld w;
  // Unlocks the starting themes, which marks them as new. Without it there would be no mark to
  // check.
  w.progression->RequestUnlockThemeDataFirstTimeRun();
  ASSERT_TRUE(w.model->ListCardFacePref.front().IsNew) << "unlocked at the first start";
  int renewed = 0;
  // Subscribed before opening, so the count of 1 covers both the opening and the close.
  ScopedSubscription notify(w.C().OnRenewNotifyTheme, [&] { ++renewed; });
  PopupTheme& popup = Open(w);
  EXPECT_TRUE(Item(popup, PopupTheme::kTabCardFace, 0).IsMarkedNew());
  EXPECT_TRUE(Item(popup, PopupTheme::kTabBackground, 0).IsMarkedNew());
  EXPECT_FALSE(Item(popup, PopupTheme::kTabCardFace, 1).IsMarkedNew()) << "locked: not unlocked, so not new";
  w.h.Advance(PopupWorld::kShown);
  EXPECT_TRUE(popup.ClickClose());
  w.h.Advance(PopupWorld::kClosed);
  // The popup opens on the card face tab, so that tab counts as seen without a press. The marks
  // are kept per tab: backgrounds stay new until theirs is opened.
  EXPECT_FALSE(w.model->ListCardFacePref.front().IsNew) << "its tab was shown";
  EXPECT_TRUE(w.model->ListBackGroundPref.front().IsNew) << "that tab was never opened";
  EXPECT_EQ(renewed, 1);
  // The second opening must redraw the marks from the model, since the thumbnails themselves are
  // reused.
  Open(w);
  EXPECT_FALSE(Item(popup, PopupTheme::kTabCardFace, 0).IsMarkedNew());
  EXPECT_TRUE(Item(popup, PopupTheme::kTabBackground, 0).IsMarkedNew());
}

}  // namespace
}  // namespace freecell::popups
