#pragma once
// Every recycled view of the board (real cards, columns, clones, the hint
// frame, next-card-home markers) comes from here and goes back here: nothing
// is created during play. Around the pools it runs the deal animation, the
// hint animation, the next-card-home markers and the win particles; it is
// the rules' PoolEffectsPort.
#include <functional>
#include <memory>
#include <vector>

#include "board/BoardContext.h"
#include "core/StepData.h"
#include "core/ports/BoardViewPorts.h"
#include "engine/Behaviour.h"
#include "engine/Pool.h"
#include "engine/Tween.h"

namespace freecell {
class PopupPort;
}

namespace freecell::board {

class CardView;
class PileView;

class PoolManager final : public engine::Behaviour, public PoolEffectsPort {
 public:
  static constexpr int kHintsShown = 5;
  static constexpr float kHintMoveSeconds = 0.7f;
  static constexpr float kHintFadeSeconds = 0.7f;
  static constexpr float kGlowSeconds = 0.6f;
  static constexpr int kRealCards = 52;
  static constexpr int kCloneCards = 72;  // a lifted run, flights, the deal in the air, a hint group
  static constexpr int kColumns = 8;
  static constexpr float kParticleSeconds = 1.2f;
  static constexpr int kParticleCount = 24;

  explicit PoolManager(BoardContext& context);
  ~PoolManager() override;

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

  // The deal: every real card flies in, in the order the board took them.
  engine::Routine IAppearCard(std::function<void()> onCompleted);
  void DisableAllCard();
  bool IsShowingHint() const { return hintRoutine_.IsRunning(); }
  bool IsFxWinning() const { return isFxWinning_; }

  // ---- PoolEffectsPort
  void StopAllHint() override;
  void ShowHintCard(const std::vector<HintData>& hints, std::function<void()> onEnded) override;
  void HintEmptyPile(int idPile) override;
  void HintEmptySlot(int idSlot) override;
  void PlayFxWinning() override;
  void StopFxWinning() override;
  void ShuffleHighlight(const std::vector<int>& idCards) override;
  void ShowEffectEnterFoundation(int idFoundation) override;

 private:
  PopupPort* Popups() const;
  void StopHintDisplay();
  engine::Routine HintRoutine(std::vector<HintData> hints, std::function<void()> onEnded);
  engine::Routine ShuffleRoutine(std::vector<int> idCards);
  Vec2 HintDestination(const HintData& hint);
  void CloneGroupHint(CardView* target);
  void DespawnGroupHint();
  void DespawnHintFx();
  void BuildWinParticles();

  BoardContext& context_;
  std::unique_ptr<engine::Pool> pool_;
  engine::PoolTemplate cardTemplate_;
  engine::PoolTemplate pileTemplate_;
  engine::PoolTemplate highlightTemplate_;
  std::vector<CardView*> listCardViewUsing_;
  std::vector<CardView*> listCardFakeViewUsing_;
  std::vector<PileView*> listPileViewUsing_;
  std::vector<engine::Node*> listHighlightUsed_;
  // The hint display.
  engine::RoutineHandle hintRoutine_;
  std::function<void()> hintEnded_;
  CardView* cardHintFakeView_ = nullptr;
  std::vector<CardView*> listGroupHint_;
  engine::Node* objHintFx_ = nullptr;
  engine::TweenHandle tweenCardHint_, tweenHintObj_, tweenFadeCardHint_, tweenFadeHintObj_;
  bool hintStepCompleted_ = false;
  // The win particles (fixed, switched on and off).
  engine::Node* fxWinning_ = nullptr;
  bool isFxWinning_ = false;
};

}  // namespace freecell::board
