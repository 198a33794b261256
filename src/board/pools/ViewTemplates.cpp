/*
 * Builds the prototype node trees for a card, a pile column and a next-card-home marker, each
 * handed to the caller as a unique_ptr that owns the whole tree. Sizes come from kDesignCard, and
 * pictures are looked up through context.Sprites; without a sprite manager the image parts are
 * made with a null sprite. The card and pile trees get their view component last, on the root,
 * when their child nodes already exist. The marker carries only a picture and a particle emitter.
 */
#include "board/pools/ViewTemplates.h"

#include "board/BoardContext.h"
#include "board/views/CardView.h"
#include "board/views/DropTargets.h"
#include "board/views/PileView.h"
#include "content/SpriteManager.h"
#include "engine/scene/HitBox.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/TextView.h"

namespace freecell::board {

using engine::ImageView;
using engine::Node;

namespace {
// The shadow picture is the card plus 24 of its 280 pixels on every side.
constexpr float kShadowBorder = 24.0f / 280.0f;
// White leaves the shadow picture's own colours alone; the alpha of 200 out of 255 draws it at
// about 78 percent.
constexpr Color kShadowColor{255, 255, 255, 200};
constexpr Color kMarkerColor{255, 255, 255, 255};
// Glints that rise off a card as its next-card-home marker turns in.
engine::ParticleSettings MarkerGlints() {
  engine::ParticleSettings p;
  p.burst = 14;
  p.lifetime = 0.6f;
  p.lifetimeVariance = 0.15f;
  p.speed = 90.0f;
  p.speedVariance = 40.0f;
  p.gravity = {0.0f, 60.0f};  // drifting up
  p.startSize = 16.0f;
  p.endSize = 2.0f;
  p.startColor = Color{255, 240, 170, 230};
  // The alpha ends at 0, so a glint fades out over its life instead of vanishing at full strength.
  p.endColor = Color{255, 210, 90, 0};
  p.emitArea = kDesignCard;
  return p;
}

}  // namespace

std::unique_ptr<Node> MakeCardTemplate(BoardContext& context) {
  auto node = std::make_unique<Node>("Card");
  node->SetSizeDelta(kDesignCard);
  auto& grid = node->Add<engine::GridLayout>();
  grid.SetCellSize(kDesignCard);
  grid.SetChildAlignment(engine::ChildAlignment::UpperCenter);
  Node* shadow = node->CreateChild("Shadow");
  // 24 / 280 * 126 gives 10.8 units. The negative insets push the shadow out by that much on all
  // four sides, so it measures 147.6 by 197.6 around a 126 by 176 card.
  const float bx = kShadowBorder * kDesignCard.x;
  shadow->Stretch(-bx, -bx, -bx, -bx);
  // Shadow and face opt out of the card's grid, which leaves its single cell to the card stacked
  // on this one.
  shadow->Add<engine::LayoutIgnore>();
  shadow->Add<ImageView>(context.Sprites ? context.Sprites->Ui("CardShadow") : nullptr, kShadowColor);
  Node* face = node->CreateChild("Face");
  face->Stretch();
  face->Add<engine::LayoutIgnore>();
  face->Add<ImageView>();
  node->Add<CardView>(context);
  return node;
}

std::unique_ptr<Node> MakePileTemplate(BoardContext& context) {
  auto node = std::make_unique<Node>("Pile");
  // A column starts out four card heights tall, 704 units, and the stretched hit box below takes
  // the same area.
  node->SetSizeDelta({kDesignCard.x, kDesignCard.y * 4});
  Node* glow = node->CreateChild("Glow");
  glow->SetAnchor({0.5f, 1});
  glow->SetPivot({0.5f, 1});
  // The glow starts fully transparent, so a fresh column shows no hint frame.
  glow->Add<ImageView>(context.Sprites ? context.Sprites->Ui("HintFrame") : nullptr, Color::Clear());
  Node* label = node->CreateChild("Label");
  label->SetAnchor({0.5f, 1});
  label->SetPivot({0.5f, 1});
  label->SetSizeDelta(kDesignCard);
  auto& text = label->Add<engine::TextView>("0", PileView::kFontSizePotrait, Color{255, 255, 255, 110});
  text.SetBold(true);
  Node* layoutParent = node->CreateChild("LayoutParent");
  layoutParent->SetAnchor({0.5f, 1});
  layoutParent->SetPivot({0.5f, 1});
  layoutParent->SetSizeDelta(kDesignCard);
  auto& grid = layoutParent->Add<engine::GridLayout>();
  grid.SetCellSize(kDesignCard);
  grid.SetChildAlignment(engine::ChildAlignment::UpperCenter);
  layoutParent->Add<ImageView>(context.Sprites ? context.Sprites->Ui("SlotEmpty") : nullptr,
                               Color{255, 255, 255, 90});
  Node* hit = node->CreateChild("HitBox");
  hit->Stretch();
  hit->SetTag(kTagPile);
  hit->Add<engine::HitBox>(kLayerCard);
  node->Add<PileView>(context);
  return node;
}

std::unique_ptr<Node> MakeMarkerTemplate(BoardContext& context) {
  auto node = std::make_unique<Node>("Highlight");
  // The marker opts out of layout because a grid on the node it hangs from would otherwise give it
  // a cell of its own.
  node->Add<engine::LayoutIgnore>();
  Node* fx = node->CreateChild("Fx");
  fx->Stretch();
  fx->Add<engine::ParticleEmitter>(MarkerGlints());
  Node* picture = node->CreateChild("Picture");
  picture->Stretch();
  picture->Add<ImageView>(context.Sprites ? context.Sprites->Ui("HighlightMarker") : nullptr, kMarkerColor);
  return node;
}

}  // namespace freecell::board
