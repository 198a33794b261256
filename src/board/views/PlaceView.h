#pragma once
// A free cell or a foundation: a card-sized place with a hit box, the faint
// outline of an empty place, the glow of the hint for an empty free cell.
// A foundation also carries its label, a neutral "A" (any ace may start any
// foundation, so no suit is promised), and the flash and particle burst of
// a card entering it. The board screen makes the eight places once; they
// move between the two layouts.
#include "base/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace freecell::engine {
class ImageView;
class Node;
class ParticleEmitter;
class TextView;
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
  static constexpr const char* kFoundationLabel = "A";
  // The label's font on the designed cards (176 high in portrait, 196 in
  // landscape); it grows with the card.
  static constexpr float kLabelFontPotrait = 100.0f;
  static constexpr float kLabelFontLandscape = 60.0f;
  static float LabelFont(Vec2 cardSize, bool portrait) {
    return portrait ? kLabelFontPotrait * cardSize.y / 176.0f : kLabelFontLandscape * cardSize.y / 196.0f;
  }
  static constexpr float kBurstScalePotrait = 1.0f;
  static constexpr float kBurstScaleLandscape = 0.5f;

  void Build(Vec2 cardSize);
  // The card size of the shown layout; a foundation's label and burst follow the orientation.
  void Resize(Vec2 cardSize, bool portrait);
  void ShowHintGlow();
  void ShowEffectEnterFoundation();
  engine::TextView* Label() const { return txtLabel_; }        // foundations only
  engine::ParticleEmitter* Burst() const { return fxEnter_; }  // foundations only

 protected:
  BoardContext& context_;
  Kind kind_;
  int id_;
  engine::Node* content_ = nullptr;
  engine::ImageView* imgHint_ = nullptr;
  engine::ImageView* flash_ = nullptr;
  engine::TextView* txtLabel_ = nullptr;
  engine::ParticleEmitter* fxEnter_ = nullptr;
};

}  // namespace freecell::board
