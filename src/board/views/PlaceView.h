#pragma once
// A free cell or a foundation: a card-sized place with a hit box, the faint
// outline of an empty place, the glow of the hint for an empty free cell and
// the flash of a card entering a foundation. The board screen makes the
// eight places once; they move between the two layouts.
#include "base/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace freecell::engine {
class ImageView;
class Node;
}  // namespace freecell::engine

namespace freecell::board {

struct BoardContext;

class PlaceView : public engine::Behaviour {
 public:
  enum class Kind { Slot, Foundation };
  PlaceView(BoardContext& context, Kind kind, int id) : context_(context), kind_(kind), id_(id) {}
  Kind GetKind() const { return kind_; }
  int Id() const { return id_; }
  engine::Node* Content() const { return content_; }
  void Build(Vec2 cardSize);
  void Resize(Vec2 cardSize);
  void ShowHintGlow();
  void ShowEffectEnterFoundation();

 protected:
  BoardContext& context_;
  Kind kind_;
  int id_;
  engine::Node* content_ = nullptr;
  engine::ImageView* imgHint_ = nullptr;
  engine::ImageView* flash_ = nullptr;
};

}  // namespace freecell::board
