/*
 * Keeps one full-screen cover on a canvas of its own and fades it in and out through an opacity
 * group. The first object alive registers itself and builds the nodes; one made beside it has
 * none, so its fades do nothing. Both fades share one tween handle.
 */
#include "app/boot/CoverUI.h"

#include "base/Log.h"
#include "engine/platform/Engine.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"
#include "engine/scene/Scene.h"

namespace freecell::app {

namespace {
CoverUI* gInstance = nullptr;
constexpr Color kCover{10, 40, 26, 255};
}  // namespace

CoverUI::CoverUI(engine::Engine& engine) : engine_(engine) {
  if (gInstance != nullptr) {
    Log::Warning("A second CoverUI was made; the first one stays the game's");
    return;
  }
  gInstance = this;
  registered_ = true;
  engine::Node* canvas = engine_.GetScene().AddCanvas("Cover");
  cover_ = canvas->CreateChild("BgCover");
  cover_->Stretch();
  cover_->SetTouchable(true);  // what it covers is not touched meanwhile
  cover_->Add<engine::ImageView>(nullptr, kCover);
  group_ = &cover_->Add<engine::OpacityGroup>(0.0f);
  cover_->SetActive(false);
}

// The fade is killed first, as its end would touch the cover. Only the object that built the
// canvas clears the pointer and destroys it.
CoverUI::~CoverUI() {
  fade_.Kill();
  if (!registered_) return;
  gInstance = nullptr;
  if (cover_ != nullptr && cover_->Parent() != nullptr) cover_->Parent()->Destroy();
}

CoverUI* CoverUI::Instance() { return gInstance; }

bool CoverUI::IsShown() const { return cover_ != nullptr && cover_->ActiveSelf(); }

void CoverUI::ShowBgCover() {
  if (cover_ == nullptr) return;
  // Finishing a hide switches the cover off, so this stays ahead of SetActive(true).
  fade_.Complete();
  cover_->Parent()->SetAsLastSibling();
  group_->SetOpacity(0.0f);
  cover_->SetActive(true);
  fade_ = engine_.Tweens().Fade(group_, 1.0f, kShowSeconds).SetEase(engine::Ease::OutCirc);
}

void CoverUI::HideBGCover() {
  if (cover_ == nullptr) return;
  fade_.Complete();
  cover_->SetActive(true);
  group_->SetOpacity(1.0f);
  fade_ = engine_.Tweens()
              .Fade(group_, 0.0f, kHideSeconds)
              .SetEase(engine::Ease::OutCirc)
              .OnComplete([this] { cover_->SetActive(false); });
}

}  // namespace freecell::app
