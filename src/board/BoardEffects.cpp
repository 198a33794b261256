/*
 * Forwards the rules' effect calls to the board part that draws each one. The parts are looked up
 * in the shared context at call time, not at construction, because BoardGame makes this object
 * before the context has its sparks. No effect may therefore be requested until BoardGame's
 * constructor has filled the context.
 */
#include "board/BoardEffects.h"

#include "board/BoardContext.h"
#include "board/effects/NextCardMarkers.h"
#include "board/effects/WinSparks.h"
#include "board/hints/HintDisplay.h"
#include "board/screen/GamePlayUI.h"
#include "board/views/PlaceView.h"

namespace freecell::board {

void BoardEffects::StopAllHint() { context_.Hints->StopAllHint(); }

void BoardEffects::ShowHintCard(const std::vector<HintData>& hints, std::function<void()> onEnded) {
  context_.Hints->ShowHintCard(hints, std::move(onEnded));
}

void BoardEffects::HintEmptyPile(int idPile) { context_.Hints->HintEmptyPile(idPile); }
void BoardEffects::HintEmptySlot(int idSlot) { context_.Hints->HintEmptySlot(idSlot); }
void BoardEffects::PlayFxWinning() { context_.Sparks->Play(); }
void BoardEffects::StopFxWinning() { context_.Sparks->Stop(); }
void BoardEffects::ShuffleHighlight(const std::vector<int>& idCards) { context_.Markers->Shuffle(idCards); }

void BoardEffects::ShowEffectEnterFoundation(int idFoundation) {
  // An id without a foundation view is ignored.
  if (PlaceView* f = context_.Screen->GetFoundationView(idFoundation)) f->ShowEffectEnterFoundation();
}

}  // namespace freecell::board
