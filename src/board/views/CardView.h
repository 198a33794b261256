#pragma once
// A card on the board: its pictures and tint, the spacing below it, press /
// drag / release, its flights (deal, move, back to place) and the refusal
// shake. The pool makes every card before play; dragged and flying cards are
// clones (fakes) of the real one, which stays in its place until it lands.
//
// A card node is laid out as:
//   Card<id>        CardView, GridLayout (its one stacked card, top padding = spacing)
//     Shadow        the soft shadow, larger while lifted
//     Face          the picture; the only touchable part
//     Card<next>    the card lying on this one, if any
#include <functional>
#include <vector>

#include "base/Event.h"
#include "core/CardData.h"
#include "core/SettingData.h"
#include "core/ports/BoardViewPorts.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Input.h"
#include "engine/time/Tween.h"

namespace freecell::engine {
class ImageView;
class GridLayout;
class Node;
}  // namespace freecell::engine

namespace freecell::board {

struct BoardContext;

class CardView final : public engine::Behaviour, public engine::PointerHandler {
 public:
  // Press-to-drop tuning of the card under the finger.
  static constexpr float kMoveSpeed = 30.0f;         // drag follow factor, per second
  static constexpr float kClickThreshold = 0.25f;    // seconds; shorter presses may be taps
  static constexpr float kSpacingSeconds = 0.2f;     // a spacing change animates this long
  static constexpr float kDealFlightSeconds = 0.3f;
  static constexpr float kBackFlightSeconds = 0.1f;
  static constexpr float kShakePunch = 15.0f;        // layout units
  static constexpr float kShakeSeconds = 0.1f;
  static constexpr int kShakeVibrato = 10;
  // A lifted card (and the run on it) grows a little and casts a wider shadow.
  static constexpr float kLiftScale = 1.06f;
  static constexpr float kLiftShadowScale = 1.05f;
  static constexpr float kLiftSeconds = 0.08f;

  explicit CardView(BoardContext& context) : context_(context) {}

  int Id = -1;
  bool IsFake() const { return isFake_; }
  void SetFake(bool fake) { isFake_ = fake; }

  // Binds the card record of `id` and shows it (not while a deal lays it out).
  void InitCard(int id, bool isFirstTime);
  // Pictures by status; a first-time load keeps the card hidden.
  void LoadView(bool isInitedDeck);
  void ReloadView();  // pictures, shown, re-tinted
  void LoadPicture();  // the face or back its status shows, nothing else
  // Spacing below this card by the rules; returns whether the card can move.
  bool ReloadPaddingTop(bool isInit);
  float PaddingTop() const;
  void SetPaddingTop(float top);
  void SetCardOpenInPile(int count, bool scaled) {
    CardOpenInPile = count;
    isCardScaled_ = scaled;
  }
  int CardOpenInPile = 0;
  bool IsScaled() const { return isCardScaled_; }

  void ShowCard(bool show);
  // The shadow alone (ShowCard brings it back with the card).
  void ShowShadow(bool show);
  void ShowCardWhenDrag(bool show);  // this card and the cards on it
  void Interacterble(bool touchable);
  void Tint(bool canMove);
  // The tint by the rules as they stand (a card on the table, dealt and shown).
  void RefreshTint();
  void ShowBack(bool back);  // the back picture while a dealt clone flies
  // On a clone: held up by the finger, or set down again (over `seconds`).
  void SetLifted(bool lifted, float seconds = kLiftSeconds);

  // The card lying on this one, or null.
  CardView* StackedCard() const;
  int GetTotalChild() const;
  engine::Node* Face() const { return face_; }
  engine::Node* Parent() const { return parent_; }
  void SetParentAnchor(engine::Node* anchor) { parent_ = anchor; }
  bool IsPointerDown() const { return isPointerDown_; }
  CardView* DragClone() const { return cardViewFake_; }

  // The deal flight from the deal start marker.
  void AppearCard(engine::Node* dragBoard, Vec2 fromWorld);
  // The flight of a move the controller has made in the model.
  void Fly(const CardFlight& flight, engine::Node* destination, std::function<void()> onArrived);
  void Shake(std::function<void()> onEnded);
  bool IsFlying() const { return tweenMoveCard_.IsActive(); }

  // Highlight marker of the next-card-home rule (effects/NextCardMarkers).
  void ShowHighlightThisCard(bool show);
  bool IsHighlighted() const { return isShowHighlightNextCard_; }
  bool HasMarker() const { return highlight_ != nullptr; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  void OnReady() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate(float step) override;

 private:
  const CardData* Data() const;
  void Subscribe();  // the rules' events about this card
  void CloneGroupCard();
  void DespawnGroupClone();
  void Release(Vec2 pointerWorld);
  void FlyBack(bool anyHit);
  void ApplySpacing(int spacing, bool animate);
  engine::Routine ShakeRoutine(std::function<void()> onEnded);
  engine::Routine AppearRoutine(engine::Node* dragBoard, Vec2 fromWorld);

  BoardContext& context_;
  engine::Node* face_ = nullptr;
  engine::Node* shadow_ = nullptr;
  engine::ImageView* imgCard_ = nullptr;
  engine::GridLayout* gridLayout_ = nullptr;
  engine::Node* parent_ = nullptr;
  bool isFake_ = false;
  bool isPointerDown_ = false;
  bool canDrag_ = false;
  bool isFirstInit_ = false;
  bool isCardScaled_ = false;
  bool isShowHighlightNextCard_ = false;
  float clickDetect_ = 0.0f;
  Vec2 localPos_{};
  Vec2 offset_{};
  Vec2 originalPos_{};
  engine::TweenHandle tweenMoveCard_;
  engine::TweenHandle tweenScaleCardNow_;
  engine::TweenHandle tweenAppearCard_;
  CardView* cardViewFake_ = nullptr;
  std::vector<CardView*> listCardFakeView_;
  engine::Node* highlight_ = nullptr;
  std::vector<ScopedSubscription> subscriptions_;
};

}  // namespace freecell::board
