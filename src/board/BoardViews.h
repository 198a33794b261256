#pragma once
// The views of the board's places and cards: a column (PileView), a free cell
// (SlotView), a foundation (FoundationView) and a card (CardView). They are
// components on nodes that the pool makes before play (cards, columns) or
// the board screen makes once (free cells, foundations).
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
#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/Tween.h"

namespace freecell::engine {
class ImageView;
class TextView;
class GridLayout;
class HitBox;
class Node;
}  // namespace freecell::engine

namespace freecell::board {

struct BoardContext;

// Names of the hit-box layer and tags the drop test looks for.
inline constexpr const char* kLayerCard = "Card";
inline constexpr const char* kTagPile = "Pile";
inline constexpr const char* kTagSlot = "Slot";
inline constexpr const char* kTagFoundation = "Foundation";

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
  // The glow pictures are the card plus 24 of its 280 pixels on every side.
  static constexpr float kGlowBorder = 24.0f / 280.0f;
  static constexpr float kMarkerTurnSeconds = 0.2f;

  explicit CardView(BoardContext& context) : context_(context) {}

  int Id = -1;
  bool IsFake() const { return isFake_; }
  void SetFake(bool fake) { isFake_ = fake; }

  // Binds the card record of `id` and shows it (not while a deal lays it out).
  void InitCard(int id, bool isFirstTime);
  // Pictures by status; a first-time load keeps the card hidden.
  void LoadView(bool isInitedDeck);
  void ReloadView();  // pictures, shown, re-tinted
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
  void ShowCardWhenDrag(bool show);  // this card and the cards on it
  void Interacterble(bool touchable);
  void Tint(bool canMove);
  void ShowBack(bool back);  // the back picture while a dealt clone flies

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

  // Highlight marker of the next-card-home rule.
  void ShowHighlightThisCard(bool show);
  bool IsHighlighted() const { return isShowHighlightNextCard_; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  void OnReady() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate(float step) override;

 private:
  const CardData* Data() const;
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

// A free cell or a foundation: a card-sized place with a hit box and a glow.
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
