#pragma once
// A cover over the whole screen, above the board and its popups, for the
// moments a screen is swapped underneath: shown quickly (0.1 s), taken away
// gently (0.5 s). A fade under way is finished before the next begins.
#include "engine/time/Tween.h"

namespace freecell::engine {
class Engine;
class Node;
class OpacityGroup;
}  // namespace freecell::engine

namespace freecell::app {

class CoverUI {
 public:
  static constexpr float kShowSeconds = 0.1f;
  static constexpr float kHideSeconds = 0.5f;

  explicit CoverUI(engine::Engine& engine);
  ~CoverUI();
  CoverUI(const CoverUI&) = delete;
  CoverUI& operator=(const CoverUI&) = delete;

  static CoverUI* Instance();

  void ShowBgCover();
  void HideBGCover();
  bool IsShown() const;
  engine::OpacityGroup* Group() const { return group_; }

 private:
  engine::Engine& engine_;
  engine::Node* cover_ = nullptr;
  engine::OpacityGroup* group_ = nullptr;
  engine::TweenHandle fade_;
  bool registered_ = false;
};

}  // namespace freecell::app
