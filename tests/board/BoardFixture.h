#pragma once
// A whole board screen on the headless harness: the rules with recording
// services, the board views without pictures (cards are still touchable
// rectangles), and helpers that act only through injected pointer events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardGame.h"
#include "board/layout/BoardGeometry.h"
#include "board/views/CardView.h"
#include "board/views/PileView.h"
#include "board/views/PlaceView.h"
#include "config/SettingConfigManager.h"
#include "engine/platform/Headless.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "testing/HeadlessServices.h"
#include "testing/InMemoryDealTable.h"
#include "testing/MemoryTextSource.h"
#include "testing/RecordingProgression.h"
#include "testing/RecordingSoundOutput.h"
#include "testing/RequestLog.h"

namespace freecell::board::testing {

struct BoardShape {
  const char* name;
  int width, height;
  FreeCellLocation cells;
};

class BoardWorld {
 public:
  // With `sprites` made by `makeSprites` on this world's engine, the cards have pictures.
  using SpriteFactory = std::function<content::SpriteManager*(engine::Engine&)>;
  explicit BoardWorld(BoardShape shape = {"portrait", 540, 960, FreeCellLocation::RIGHT},
                      DeviceOrientationSource* device = nullptr, Orientation setting = Orientation::NONE,
                      const SpriteFactory& makeSprites = {})
      : h(HarnessOptions(shape)) {
    progression.Settings.FreecellLocation = shape.cells;
    progression.Settings.Orientation = setting != Orientation::NONE ? setting
                                       : shape.width > shape.height ? Orientation::LANDSCAPE
                                                                    : Orientation::POTRAIT;
    BoardGameSetup setup;
    setup.Engine = &h.GetEngine();
    setup.Tuning = &tuning;
    setup.Deals = &deals;
    setup.Texts = &texts;
    setup.Board = &board;
    setup.Progression = &progression;
    setup.Goals = &progression;
    setup.Popups = &services;
    setup.Ads = &services;
    setup.Analytics = &services;
    setup.Preferences = &services;
    setup.Sound = &sound;
    setup.Device = device;
    if (makeSprites) setup.Sprites = makeSprites(h.GetEngine());
    services.SetInt(GameController::kTutorialKey, 1);
    game = std::make_unique<BoardGame>(setup);
  }

  // Starts the screen on `numbers` (a deal file's card list) and lets the deal land.
  void Deal(const std::vector<int>& numbers) {
    DealDeck(game->Controller().Tools().ParseListNumberToDeckData(numbers));
  }
  void DealDeck(const DeckData& deck) {
    game->Start();
    h.Advance(kSettle);
    sound.Played.clear();
    game->Controller().LoadGamePlayWithDeck(deck);
    h.Advance(kDealSeconds);
  }

  // A board of open cards laid out column by column (NumberIDs), the rest empty.
  static DeckData Columns(const std::vector<std::vector<int>>& columns) {
    DeckData deck;
    deck.ResetFreeCells();
    deck.ResetFoundations();
    int id = 0;
    for (std::size_t c = 0; c < static_cast<std::size_t>(kColumnCount); ++c) {
      deck.AddPile();
      if (c >= columns.size()) continue;
      for (int number : columns[c]) {
        CardData& card = deck.CreateCard(id++, number, CardStatus::Open, CardLocation::InPile);
        deck.ListPile[c].AddCard(card);
      }
    }
    return deck;
  }
  static constexpr int Number(int rank, int suit) { return (rank - 1) * 4 + suit; }  // rank 1 = ace

  static engine::HeadlessHarness::Options HarnessOptions(const BoardShape& shape) {
    engine::HeadlessHarness::Options options;
    options.width = shape.width;
    options.height = shape.height;
    return options;
  }

  GameController& C() { return game->Controller(); }
  PoolManager& Pool() { return game->Pool(); }
  GamePlayUI& Screen() { return game->Screen(); }
  const DeckData& Deck() { return C().Board().DeckData; }
  CardView* View(int idCard) { return Pool().GetCardViewSpawned(idCard); }

  Vec2 Pixel(Vec2 world) { return h.GetScene().Screen().WorldToPixel(world); }

  // Where a press lifts this card: inside its strip that no card covers.
  Vec2 GripWorld(CardView* card) {
    engine::Node& n = card->GetNode();
    const Rect r = n.LocalRect();
    const float strip = card->StackedCard() ? card->PaddingTop() : r.height;
    return n.LocalToWorld({r.x + r.width / 2, r.y + r.height - strip / 2});
  }

  // Where the clone's centre must be for a drop on the place.
  Vec2 TargetWorld(CardLocation location, int id) {
    switch (location) {
      case CardLocation::InEmptySlot: return Screen().GetSlotView(id)->GetNode().WorldPosition();
      case CardLocation::InFoundation: return Screen().GetFoundationView(id)->GetNode().WorldPosition();
      default: break;
    }
    PileView* pile = Screen().GetPileView(id);
    const CardData* last = Deck().FindPile(id)->GetLastCardRealTime();
    if (last == nullptr) return pile->LayoutParent()->WorldPosition();
    CardView* lastView = View(last->ID);
    const float spacing = lastView->PaddingTop() * lastView->GetNode().WorldScale().y;
    return lastView->GetNode().WorldPosition() - Vec2{0, spacing};
  }

  // Press on the card, drag the clone over the place, hold while it catches
  // up with the finger, release, and let the flight land.
  void Drag(int idCard, CardLocation location, int id) {
    CardView* card = View(idCard);
    ASSERT_NE(card, nullptr) << "card " << idCard;
    const Vec2 grip = GripWorld(card);
    const Vec2 offset = grip - card->GetNode().WorldPosition();
    const Vec2 to = TargetWorld(location, id) + offset;
    h.PressPixel(Pixel(grip));
    for (int i = 1; i <= kDragFrames; ++i) {
      const float t = static_cast<float>(i) / kDragFrames;
      h.GetEngine().GetInput().PushPointerMove(Pixel(grip + (to - grip) * t));
      h.Frame();
    }
    h.Advance(kHoldSeconds);
    h.ReleasePixel(Pixel(to));
    h.Advance(kLandSeconds);
  }

  void Tap(int idCard) {
    const Vec2 grip = GripWorld(View(idCard));
    h.PressPixel(Pixel(grip));
    h.ReleasePixel(Pixel(grip));
    h.Advance(kLandSeconds);
  }

  // The views agree with the model: every card view sits where its record
  // is, shown, and no clone is left in the air.
  void ExpectViewsMatchModel(const std::string& when) {
    const DeckData& deck = Deck();
    EXPECT_TRUE(Pool().ListCardFakeViewUsing().empty()) << when << ": clones left";
    // The win sequence owns the board once the last card is home.
    if (!C().IsWinGame()) {
      EXPECT_FALSE(Screen().IsInputDisabled()) << when << ": input still blocked";
    }
    for (const PileData& pile : deck.ListPile) {
      engine::Node* expected = Screen().GetPileView(pile.Id)->LayoutParent();
      for (const CardData* card : pile.ListCardInPile) {
        CardView* view = View(card->ID);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetNode().Parent(), expected) << when << ": card " << card->ID << " in column " << pile.Id;
        expected = &view->GetNode();
      }
    }
    for (const Slot& slot : deck.SlotCard.ListSlot) {
      if (slot.IsEmpty) continue;
      EXPECT_EQ(View(slot.CardData->ID)->GetNode().Parent(), Screen().GetContentSlotView(slot.Id))
          << when << ": card " << slot.CardData->ID << " in free cell " << slot.Id;
    }
    for (const FoundationData& f : deck.ListFoundation) {
      for (const CardData* card : f.ListCard) {
        EXPECT_EQ(View(card->ID)->GetNode().Parent(), Screen().GetFoundationView(f.Id)->Content())
            << when << ": card " << card->ID << " on foundation " << f.Id;
      }
    }
    ExpectTintsMatchRules(when);
  }

  // With the blocked-card dimming on, every card on the table that cannot
  // move is grey and every other card is not.
  void ExpectTintsMatchRules(const std::string& when) {
    const bool dimming = C().IsCardHighlight();
    for (CardView* view : Pool().ListCardViewUsing()) {
      const CardData* d = Deck().FindCard(view->Id);
      if (d == nullptr || d->Location == CardLocation::InFoundation) continue;
      const bool active = !dimming || d->Status == CardStatus::Close || C().RequestCheckCardCanMove(*d);
      const Color expected = active ? tuning.activeCardColor : tuning.blockCardColor;
      const Color shown = view->Face()->Get<engine::ImageView>()->GetColor();
      EXPECT_EQ(shown.WithAlpha(255), expected.WithAlpha(255))
          << when << ": card " << d->ID << (active ? " should be lit" : " should be grey");
    }
  }

  static constexpr float kSettle = 0.1f;
  static constexpr float kDealSeconds = 2.5f;
  static constexpr int kDragFrames = 6;
  static constexpr float kHoldSeconds = 0.2f;
  static constexpr float kLandSeconds = 0.6f;

  engine::HeadlessHarness h;
  SettingConfigManager tuning;
  RequestLog log;
  HeadlessServices services{log};
  RecordingProgression progression;
  InMemoryDealTable deals;
  MemoryTextSource texts;
  BoardState board;
  RecordingSoundOutput sound;
  std::unique_ptr<BoardGame> game;
};

}  // namespace freecell::board::testing
