#pragma once
// Every recycled view of the board comes from here and goes back here:
// real cards, their clones (a lifted run, flights, the deal in the air, a
// hint), columns and next-card-home markers. Nothing is created during play;
// CreatedWhilePlaying() counts what was.
#include <memory>
#include <vector>

#include "board/BoardContext.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Pool.h"

namespace freecell::board {

class CardView;
class PileView;

class PoolManager final : public engine::Behaviour {
 public:
  static constexpr int kRealCards = 52;
  static constexpr int kCloneCards = 72;  // a lifted run, flights, the deal in the air, a hint group
  static constexpr int kColumns = 8;

  explicit PoolManager(BoardContext& context) : context_(context) {}

  // Makes the pool's holder and warms every template; call before play.
  void Build(engine::Node* holder);
  void MarkPlaying() { pool_->MarkPlaying(true); }
  std::size_t CreatedWhilePlaying() const { return pool_->CreatedWhilePlaying(); }

  CardView* SpawnCardView(engine::Node* anchor);
  CardView* SpawnCardFakeView(engine::Node* anchor);
  PileView* SpawnPileView(engine::Node* anchor);
  void DespawnCardView(CardView* card);
  void DespawnCardFakeView(CardView* card);
  void DespawnAllCardView();
  void DespawnAllPileView();
  CardView* GetCardViewSpawned(int id) const;
  PileView* GetPileViewSpawned(int id) const;
  const std::vector<CardView*>& ListCardViewUsing() const { return listCardViewUsing_; }
  const std::vector<CardView*>& ListCardFakeViewUsing() const { return listCardFakeViewUsing_; }
  const std::vector<PileView*>& ListPileViewUsing() const { return listPileViewUsing_; }
  engine::Node* TakeHighlight(engine::Node* anchor);
  void GiveHighlight(engine::Node* marker);

 private:
  BoardContext& context_;
  std::unique_ptr<engine::Pool> pool_;
  engine::PoolTemplate cardTemplate_;
  engine::PoolTemplate pileTemplate_;
  engine::PoolTemplate highlightTemplate_;
  std::vector<CardView*> listCardViewUsing_;
  std::vector<CardView*> listCardFakeViewUsing_;
  std::vector<PileView*> listPileViewUsing_;
  std::vector<engine::Node*> listHighlightUsed_;
};

}  // namespace freecell::board
