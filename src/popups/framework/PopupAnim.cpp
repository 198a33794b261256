/*
 * Fades the OpacityGroup on its own node in or out, setting the starting opacity itself so that
 * each fade covers the full range.
 */
#include "popups/framework/PopupAnim.h"

#include "base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/OpacityGroup.h"

namespace freecell::popups {

void PopupAnim::FadeIn(std::function<void()> onCompleted) { Fade(0.0f, 1.0f, std::move(onCompleted)); }
void PopupAnim::FadeOut(std::function<void()> onCompleted) { Fade(1.0f, 0.0f, std::move(onCompleted)); }

void PopupAnim::Fade(float from, float to, std::function<void()> onCompleted) {
  auto* group = GetNode().Get<engine::OpacityGroup>();
  // Without a group onCompleted is not called, so nothing that waits on it may assume it will
  // come.
  if (group == nullptr) {
    Log::Error("PopupAnim on " + GetNode().Name() + " needs an OpacityGroup on the same node");
    return;
  }
  fade_.Complete();
  group->SetOpacity(from);
  fade_ = Tweens().Fade(group, to, kSeconds).SetEase(engine::Ease::InCirc).OnComplete([onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted();
  });
}

}  // namespace freecell::popups
