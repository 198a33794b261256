#pragma once
// The bottom bar of one layout: Undo, Hint, Settings, Play (COMPLETE while an
// auto-complete offer was turned down) and Goals with its badge of finished
// goals (the kit's icon buttons and badge), and a block that stops every
// press while the win is shown.
#include <functional>
#include <string>

namespace freecell::content {
class SpriteManager;
}
namespace freecell::engine {
class Node;
class TextView;
class XButton;
}  // namespace freecell::engine
namespace freecell::ui {
class Badge;
}

namespace freecell::board {

class BottomBar {
 public:
  static constexpr float kHiddenOffsetPotrait = -600.0f;  // slid away below the screen
  static constexpr float kHiddenOffsetLandscape = -150.0f;

  struct Clicks {
    std::function<void()> Undo, Hint, Setting, Play, Goal;
  };

  // Makes the bar under `root` (its "RectBottomBar"); a press on a button
  // calls its click.
  void Build(engine::Node* root, content::SpriteManager* sprites, const Clicks& clicks);
  // Across the bottom of the layout, `height` layout units high; a low bar
  // shrinks its icons and captions.
  void LayOut(float height);

  void SetPlayCaption(const std::string& caption);
  void SetGoalsDone(int count);  // the badge; hidden at 0
  void SetBlocked(bool isBlocked);

  engine::Node* Node() const { return rect_; }
  engine::XButton* BtnUndo() const { return btnUndo_; }
  engine::XButton* BtnHint() const { return btnHint_; }
  engine::XButton* BtnSetting() const { return btnSetting_; }
  engine::XButton* BtnPlay() const { return btnPlay_; }
  engine::XButton* BtnGoals() const { return btnGoals_; }
  engine::TextView* TxtBtnPlay() const { return txtBtnPlay_; }
  engine::Node* ObjNotifyGoal() const { return objNotifyGoal_; }
  engine::Node* BlockBottom() const { return blockBottom_; }

 private:
  engine::Node* rect_ = nullptr;
  engine::XButton* btnUndo_ = nullptr;
  engine::XButton* btnHint_ = nullptr;
  engine::XButton* btnSetting_ = nullptr;
  engine::XButton* btnPlay_ = nullptr;
  engine::XButton* btnGoals_ = nullptr;
  engine::TextView* txtBtnPlay_ = nullptr;
  engine::Node* objNotifyGoal_ = nullptr;
  ui::Badge* goalsDone_ = nullptr;
  engine::Node* blockBottom_ = nullptr;
};

}  // namespace freecell::board
