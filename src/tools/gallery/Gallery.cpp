/*
 * Builds a demonstration scene from computed pictures, text, tweens and one routine, then leaves
 * it to animate itself. Build makes the canvases and a content node of fixed design size, with two
 * pages under it that ShowPage switches between. The sections of the engine page place their nodes
 * by fixed design positions, and FitContent rescales the whole on every loop update. Build has to
 * run before ShowPage is called or the node accessors are used, since their pointers are null
 * until then.
 */
#include "Gallery.h"

#include <algorithm>
#include <string>

#include "Art.h"
#include "engine/render/NumberFormat.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ClipMask.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/TextView.h"
#include "ui/Tabs.h"

namespace freecell::gallery {

using namespace engine;

namespace {

// The gallery is designed on the portrait reference canvas.
constexpr Vec2 kDesign{1080, 1920};
constexpr Color kInk{245, 245, 240, 255};
constexpr Color kAccent{255, 213, 79, 255};
constexpr Color kPanelBlue{66, 133, 244, 255};
// One duration for all the riders, so that they set off and turn together and differ only by their
// curve.
constexpr float kEaseSeconds = 1.2f;

Node* Child(Node* parent, const std::string& name, Vec2 position, Vec2 size) {
  Node* node = parent->CreateChild(name);
  node->SetPosition(position);
  node->SetSize(size);
  return node;
}

// Returns the view so that a caller can go on to set wrapping or bold.
TextView& Label(Node* parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text,
                float fontSize, TextAlign align = TextAlign::Left, Color color = kInk) {
  auto& view = Child(parent, name, position, size)->Add<TextView>(text, fontSize, color);
  view.SetAlignment(align);
  return view;
}

ImageView& Dot(Node* parent, Vec2 position, float size, Color color, const SpritePtr& sprite) {
  auto& image = Child(parent, "Dot", position, {size, size})->Add<ImageView>(sprite, color);
  return image;
}

// A card that follows the pointer while held, on the fixed step, trailing
// it a little as the board's cards do.
class Draggable final : public Behaviour, public PointerHandler {
 public:
  Draggable() { SetWantsFixedUpdate(true); }

  void OnPointerDown(const PointerEvent& e) override {
    held_ = true;
    // The gap between the card and the pointer at the press is kept, so the card holds where it
    // was grabbed and does not jump to centre itself on the pointer.
    offset_ = GetNode().WorldPosition() - e.world;
    GetNode().SetAsLastSibling();
    // A release tween may still be shrinking the card; it is stopped so that two tweens do not
    // drive the scale at once.
    Tweens().KillAll(&GetNode());
    Tweens().Scale(&GetNode(), 1.08f, 0.1f).SetEase(Ease::OutBack);
  }
  void OnPointerUp(const PointerEvent&) override {
    held_ = false;
    Tweens().Scale(&GetNode(), 1.0f, 0.15f).SetEase(Ease::OutQuad);
  }

 protected:
  void FixedUpdate(float step) override {
    if (!held_) return;
    const Vec2 target = GetInput().PointerWorld() + offset_;
    const Vec2 now = GetNode().WorldPosition();
    // Each step closes a share of the gap: 20 * 0.02 = 0.4 for a step of 0.02 s. The cap at 1
    // makes steps longer than 0.05 s land on the target instead of passing it.
    GetNode().SetWorldPosition(Lerp(now, target, std::min(1.0f, kFollowPerSecond * step)));
  }

 private:
  static constexpr float kFollowPerSecond = 20.0f;
  bool held_ = false;
  Vec2 offset_{};
};

}  // namespace

// The engine is held by reference and the sprite manager by a plain pointer, so both must outlive
// the gallery. No node is made until Build.
Gallery::Gallery(Engine& engine, ui::Skin skin, content::SpriteManager* sprites)
    : engine_(engine), skin_(std::move(skin)), sprites_(sprites) {}
Gallery::~Gallery() = default;

// Order matters: routines_ must exist before BuildEffects starts the burst routine, content_
// before FitContent, and the tabs and both pages before ShowPage.
void Gallery::Build() {
  Scene& scene = engine_.GetScene();
  routines_ = std::make_unique<RoutineOwner>(&engine_.Routines());

  // The background fills the screen whatever its shape.
  Node* backdrop = scene.AddCanvas("Background", CanvasScaler::Background());
  backdrop->SetAsFirstSibling();
  Node* background = backdrop->CreateChild("Picture");
  background->Stretch();
  auto& picture = background->Add<ImageView>(Sprite::FromImage(Gradient(270, 480, {24, 96, 64, 255}, {8, 40, 32, 255}), "bg"));
  picture.SetFit(ImageView::Fit::Cover);

  Node* canvas = scene.MainCanvas();
  // In a scene without a canvas, the backdrop just added may be what MainCanvas returns. It is
  // refused, so the gallery's content gets a canvas of its own.
  if (!canvas || canvas == backdrop) canvas = scene.AddCanvas("Main");
  content_ = Child(canvas, "Gallery", {0, 0}, kDesign);
  FitContent();
  // Fitting on each update follows a resized window without a resize event; the call above covers
  // the time before the first update. The subscription is a member, so it ends with the gallery.
  fit_ = ScopedSubscription(engine_.Loop().OnUpdate, [this](float) { FitContent(); });

  tabs_ = &ui::Tabs::Create(content_, "Pages", skin_, {"ENGINE", "WIDGETS"}, {360, 100});
  tabs_->GetNode().SetPosition({0, 885});
  tabs_->OnTabChanged.Subscribe([this](int page) { ShowPage(page); });
  enginePage_ = content_->CreateChild("EnginePage");
  enginePage_->Stretch();
  BuildEasing(enginePage_);
  BuildText(enginePage_);
  BuildPanels(enginePage_);
  BuildEffects(enginePage_);
  widgetsPage_ = content_->CreateChild("WidgetsPage");
  widgetsPage_->Stretch();
  widgets_.Build(widgetsPage_, skin_, sprites_, engine_.Tweens());
  ShowPage(0);
}

void Gallery::ShowPage(int page) {
  // Reached both from the tab's own event and from direct callers, so the tab is selected here to
  // keep it in step with the visible page.
  tabs_->Select(page);
  enginePage_->SetActive(page == 0);
  widgetsPage_->SetActive(page == 1);
}

// Scales the designed portrait page to fit the canvas, so a landscape window
// shows it whole.
void Gallery::FitContent() {
  const Node* canvas = content_->Parent();
  const Vec2 room = canvas->Size();
  // The smaller ratio wins so that neither side is cut off: a 1920 by 1080 canvas gives min(1.78,
  // 0.5625) = 0.5625, a page 607.5 wide and 1080 high.
  const float scale = std::min(room.x / kDesign.x, room.y / kDesign.y);
  content_->SetScale(scale);
}

void Gallery::BuildEasing(Node* parent) {
  Label(parent, "EasingTitle", {0, 805}, {1040, 56}, "Easing curves", 40, TextAlign::Left, kAccent);
  const SpritePtr dot = Sprite::FromImage(RoundedRect(32, 32, 16, Color::White()), "dot");
  const SpritePtr track = Sprite::FromImage(RoundedRect(24, 24, 12, {255, 255, 255, 60}), "track", Borders{12, 12, 12, 12});

  // The height is eleven rows of 60 and ten gaps of 6, 720 in all. The numbers are typed in, so
  // they need changing if kAllEases changes length.
  Node* rows = Child(parent, "Rows", {0, 390}, {1040, 11 * 60 + 10 * 6});
  auto& layout = rows->Add<VerticalLayout>();
  layout.SetSpacing(6);
  layout.SetControlChildSize(true, false);
  for (Ease ease : kAllEases) {
    Node* row = rows->CreateChild(std::string(EaseName(ease)));
    row->SetSize({1040, 60});
    Label(row, "Name", {-375, 0}, {290, 60}, std::string(EaseName(ease)), 32);

    // The curve: 24 samples of the eased value, in a box that leaves room
    // for the back and elastic overshoots.
    Node* plot = Child(row, "Plot", {-170, 0}, {110, 56});
    plot->Add<ImageView>(nullptr, Color{0, 0, 0, 70});
    for (int i = 0; i < 24; ++i) {
      const float x = i / 23.0f;
      // Dividing by 23 puts the first and last of the 24 samples exactly at 0 and 1. The values 0
      // and 1 land at -20 and 20 in a box reaching from -28 to 28, which leaves the overshoots
      // their room.
      const float y = Evaluate(ease, x);
      Dot(plot, {-50 + 100 * x, -20 + 40 * y}, 6, kAccent, dot);
    }

    Node* lane = Child(row, "Track", {195, 0}, {580, 20});
    auto& laneImage = lane->Add<ImageView>(track);
    laneImage.SetType(ImageView::Type::Sliced);
    // The rider is 40 wide, so travelling from -270 to 270 takes its edges just to the ends of the
    // 580 lane.
    Node* rider = &Dot(lane, {-270, 0}, 40, Color::White(), dot).GetNode();
    engine_.Tweens().MoveX(rider, 270, kEaseSeconds).SetEase(ease).SetLoops(-1, LoopType::Yoyo);
  }
}

void Gallery::BuildText(Node* parent) {
  Label(parent, "TextTitle", {0, -20}, {1040, 56}, "Text", 40, TextAlign::Left, kAccent);
  Label(parent, "Rich", {0, -85}, {1040, 64},
        "<color=#FFD54F>Score</color> " + FormatThousands(1234567) + "   <color=#80CBC4>Moves</color> " +
            FormatThousands(1042) + "   <color=#EF9A9A>Time</color> 12:05",
        42, TextAlign::Left);
  auto& paragraph = Label(parent, "Paragraph", {0, -175}, {1040, 110},
                          "Long lines wrap at the width of their rectangle, and a "
                          "<color=#FFD54F>colour tag</color> may run across the break.",
                          32, TextAlign::Left, Color{210, 220, 215, 255});
  // Only this label asks for wrapping; its rectangle is made 110 high to hold the extra lines.
  paragraph.SetWrap(true);
}

void Gallery::BuildPanels(Node* parent) {
  Label(parent, "PanelsTitle", {0, -265}, {1040, 56}, "Nine-slice panels, a button, a fill bar", 40,
        TextAlign::Left, kAccent);
  // The slice borders of 28 take in the whole corner radius of 24, so corners are not stretched;
  // the plain middle, 72 - 56 = 16 across, is.
  const SpritePtr panel = Sprite::FromImage(
      RoundedRect(72, 72, 24, {250, 250, 245, 255}, {40, 60, 90, 255}, 5), "panel", Borders{28, 28, 28, 28});
  struct Box {
    Vec2 position, size;
  };
  // One sprite at three sizes. The lowest box, 64 high, is only just taller than its two 28
  // borders together.
  for (const Box& box : {Box{{-410, -440}, {200, 260}}, Box{{-175, -400}, {240, 180}}, Box{{-175, -530}, {240, 64}}}) {
    Node* node = Child(parent, "Panel", box.position, box.size);
    node->Add<ImageView>(panel).SetType(ImageView::Type::Sliced);
  }

  Node* buttonNode = Child(parent, "Button", {200, -380}, {380, 120});
  buttonNode->SetTouchable(true);
  buttonNode->Add<ImageView>(panel, kPanelBlue).SetType(ImageView::Type::Sliced);
  Label(buttonNode, "Caption", {0, 0}, {380, 120}, "BURST", 52, TextAlign::Center, Color::White()).SetBold(true);
  button_ = &buttonNode->Add<XButton>();
  button_->AddListener([this](XButton&) {
    // burst_ is still null when this listener is added. BuildEffects sets it later in the same
    // Build, before a press can arrive.
    ++clicks_;
    burst_->Play();
  });

  // The fill bar fills, and starts again.
  Node* bar = Child(parent, "Bar", {200, -510}, {380, 44});
  bar->Add<ImageView>(panel, Color{0, 0, 0, 110}).SetType(ImageView::Type::Sliced);
  // Smaller than the bar by 8 each way, which leaves a rim of 4 all round.
  Node* fill = Child(bar, "Fill", {0, 0}, {372, 36});
  auto& fillImage = fill->Add<ImageView>(nullptr, kAccent);
  fillImage.SetType(ImageView::Type::Filled);
  fillImage.SetFillAmount(0);
  engine_.Tweens().Fill(&fillImage, 1.0f, 2.0f).SetEase(Ease::InOutCubic).SetLoops(-1);
}

void Gallery::BuildEffects(Node* parent) {
  Label(parent, "EffectsTitle", {0, -610}, {1040, 56}, "Opacity group, clip mask, particles, drag", 40,
        TextAlign::Left, kAccent);
  const SpritePtr panel = Sprite::FromImage(RoundedRect(72, 72, 24, {250, 250, 245, 255}, {40, 60, 90, 255}, 5),
                                            "panel", Borders{28, 28, 28, 28});

  // A group fading in and out with everything on it.
  Node* group = Child(parent, "FadingGroup", {-380, -730}, {260, 150});
  auto& fader = group->Add<OpacityGroup>();
  group->Add<ImageView>(panel, Color{255, 138, 101, 255}).SetType(ImageView::Type::Sliced);
  Label(group, "Caption", {0, 0}, {240, 130}, "opacity\ngroup", 36, TextAlign::Center, Color{60, 30, 20, 255});
  engine_.Tweens().Fade(&fader, 0.25f, 1.0f).SetEase(Ease::InOutCubic).SetLoops(-1, LoopType::Yoyo);

  // Stripes sliding under a mask.
  Node* mask = Child(parent, "Mask", {-90, -730}, {260, 150});
  mask->Add<ClipMask>();
  mask->Add<ImageView>(nullptr, Color{0, 0, 0, 90});
  // The strip is twice as wide as the mask, its 13 stripes 40 apart with centres from -250 to 230,
  // so there are always stripes beyond the mask's sides to be clipped.
  Node* stripes = Child(mask, "Stripes", {0, 0}, {520, 150});
  for (int i = 0; i < 13; ++i) {
    Child(stripes, "Stripe", {-260 + 40.0f * i + 10, 0}, {18, 190})
        ->Add<ImageView>(nullptr, i % 2 ? kAccent : Color{128, 203, 196, 255});
  }
  stripes->SetRotation(-20);
  engine_.Tweens().MoveX(stripes, -80, 1.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);

  // The particle burst sits over the button.
  ParticleSettings burst;
  burst.burst = 64;
  burst.speed = 800;
  burst.speedVariance = 300;
  burst.gravity = {0, -1400};
  burst.drag = 0.6f;
  burst.startSize = 46;
  burst.endSize = 12;
  burst.startColor = Color{255, 236, 150, 255};
  burst.endColor = Color{255, 112, 67, 60};
  burst.lifetime = 0.9f;
  burst.seed = 7;
  burst_ = &Child(parent, "Burst", {200, -380}, {10, 10})->Add<ParticleEmitter>(burst);
  // Started only after burst_ is set, because the routine uses it without a check.
  routines_->Start(BurstEvery(1.5f));

  // A card to drag around.
  card_ = Child(parent, "Card", {330, -760}, {150, 210});
  card_->SetTouchable(true);
  card_->Add<ImageView>(Sprite::FromImage(
      RoundedRect(150, 210, 14, Color::White(), Color{60, 60, 60, 255}, 2), "card"));
  Label(card_, "Rank", {-30, 60}, {80, 80}, "<color=#D32F2F>A\u2665</color>", 44, TextAlign::Center);
  Label(card_, "Hint", {0, -60}, {140, 60}, "drag me", 24, TextAlign::Center, Color{90, 90, 90, 255});
  card_->Add<Draggable>();
}

// Endless by design and held by routines_. The first burst comes at 0.25 s, then with 1.5 at about
// 1.75 and 3.25 s; Screenshots.cpp counts on the first one being in the air in its second picture.
Routine Gallery::BurstEvery(float seconds) {
  co_await Seconds{0.25f};
  for (;;) {
    burst_->Play();
    co_await Seconds{seconds};
  }
}

}  // namespace freecell::gallery
