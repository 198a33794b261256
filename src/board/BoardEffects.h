#pragma once
// The rules' PoolEffectsPort on the board: hints go to the hint display,
// next-card-home markers to the markers, the win to the sparks and a card
// entering a foundation to that foundation's view.
#include <functional>
#include <vector>

#include "core/ports/BoardViewPorts.h"

namespace freecell::board {

struct BoardContext;

class BoardEffects final : public PoolEffectsPort {
 public:
  explicit BoardEffects(BoardContext& context) : context_(context) {}

  void StopAllHint() override;
  void ShowHintCard(const std::vector<HintData>& hints, std::function<void()> onEnded) override;
  void HintEmptyPile(int idPile) override;
  void HintEmptySlot(int idSlot) override;
  void PlayFxWinning() override;
  void StopFxWinning() override;
  void ShuffleHighlight(const std::vector<int>& idCards) override;
  void ShowEffectEnterFoundation(int idFoundation) override;

 private:
  BoardContext& context_;
};

}  // namespace freecell::board
