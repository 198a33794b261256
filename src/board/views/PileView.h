#pragma once
// A column: where its first card lies, its hit box (the full column height),
// the label an empty column shows (how many cards may move into it) and the
// glow of the hint for an empty column.
#include <vector>

#include "base/Event.h"
#include "base/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace freecell::engine {
class ImageView;
class TextView;
class Node;
}  // namespace freecell::engine

namespace freecell::board {

struct BoardContext;
class CardView;

class PileView final : public engine::Behaviour {
 public:
  static constexpr float kFontSizePotrait = 70.0f;
  static constexpr float kFontSizeLandscape = 50.0f;

  explicit PileView(BoardContext& context) : context_(context) {}
  int Id = -1;
  bool IsScaled = false;
  engine::Node* LayoutParent() const { return layoutParent_; }
  CardView* LastCard() const { return lastCard_; }
  void ClearLastCard() { lastCard_ = nullptr; }
  void InitPileView(int idPile);
  void InitCard(int row);
  void ReloadContent();
  void RefreshLabel();
  void ShowLabel(bool show);
  void ShowHintGlow();
  Vec2 DropPoint() const;  // where the drop distance is measured from

 protected:
  void OnReady() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  BoardContext& context_;
  engine::Node* layoutParent_ = nullptr;
  engine::Node* hitBox_ = nullptr;
  engine::TextView* txtMaxCardCanMove_ = nullptr;
  engine::ImageView* imgHint_ = nullptr;
  CardView* lastCard_ = nullptr;
  std::vector<ScopedSubscription> subscriptions_;
};

}  // namespace freecell::board
