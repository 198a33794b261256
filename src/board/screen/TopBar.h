#pragma once
// The top bar of one layout: score, time and moves, each a small caption
// over its number.
#include <string>

namespace freecell::engine {
class Node;
class TextView;
}  // namespace freecell::engine

namespace freecell::board {

class TopBar {
 public:
  static constexpr float kHiddenOffset = 600.0f;  // slid away above the screen

  // Makes the bar under `root` (its "RectTopBar").
  void Build(engine::Node* root);
  // Across the top of the layout, `height` layout units high.
  void LayOut(float height);
  // Back to "0", "00:00", "0".
  void Reset();

  void SetScore(const std::string& text);
  void SetTime(const std::string& text);
  void SetMoves(const std::string& text);

  engine::Node* Node() const { return rect_; }
  engine::TextView* TxtScore() const { return txtScore_; }
  engine::TextView* TxtTimer() const { return txtTimer_; }
  engine::TextView* TxtMove() const { return txtMove_; }

 private:
  engine::Node* rect_ = nullptr;
  engine::TextView* txtScore_ = nullptr;
  engine::TextView* txtTimer_ = nullptr;
  engine::TextView* txtMove_ = nullptr;
};

}  // namespace freecell::board
