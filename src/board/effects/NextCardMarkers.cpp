/*
 * Borrows highlight nodes from the pool, fits each around a card and hands it back on Detach.
 * Shuffle works by id and asks the card views themselves to show their highlight again, after a
 * short wait.
 */
#include "board/effects/NextCardMarkers.h"

#include "board/BoardContext.h"
#include "board/effects/CardGlow.h"
#include "board/pools/PoolManager.h"
#include "board/views/CardView.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/time/Tween.h"

namespace freecell::board {

engine::Node* NextCardMarkers::Attach(CardView& card) {
  engine::Node* marker = context_.Pool->TakeHighlight(&card.GetNode());
  if (marker == nullptr) return nullptr;
  const float border = kCardGlowBorder * card.GetNode().Size().x;
  marker->Stretch(-border, -border, -border, -border);
  // Right after the face, the marker draws over it but under siblings that come later; without a
  // face it goes to the back.
  marker->SetSiblingIndex(card.Face() ? card.Face()->SiblingIndex() + 1 : 0);
  if (engine::Node* picture = marker->Find("Picture")) {
    picture->SetScale({-1.0f, 1.0f});
    Tweens().ScaleX(picture, 1.0f, kTurnSeconds).SetEase(engine::Ease::OutCirc);
  }
  if (engine::Node* fx = marker->Find("Fx")) {
    if (auto* glints = fx->Get<engine::ParticleEmitter>()) {
      glints->Settings().emitArea = card.GetNode().Size();
      glints->Play();
    }
  }
  return marker;
}

void NextCardMarkers::Detach(engine::Node* marker) { context_.Pool->GiveHighlight(marker); }

void NextCardMarkers::Shuffle(const std::vector<int>& idCards) { StartRoutine(ShuffleRoutine(idCards)); }

engine::Routine NextCardMarkers::ShuffleRoutine(std::vector<int> idCards) {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  for (int id : idCards) {
    // Looked up only after the wait, since by then a card may have lost its view or its highlight.
    CardView* card = context_.Pool->GetCardViewSpawned(id);
    if (card == nullptr || !card->IsHighlighted()) continue;
    card->ShowHighlightThisCard(true);
  }
}

}  // namespace freecell::board
