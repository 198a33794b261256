#pragma once
// A row of dots, one a page, the current one lit (how-to-play pages).

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/Skin.h"

namespace freecell::engine {
class ImageView;
}

namespace freecell::ui {

class PageDots final : public engine::Component {
 public:
  static PageDots& Create(engine::Node* parent, const std::string& name, const Skin& skin, int count,
                          float dotSize = 40.0f, float gap = 18.0f);

  int Count() const { return static_cast<int>(dots_.size()); }
  int Current() const { return current_; }
  // Clamped to the pages there are.
  void SetCurrent(int page);
  // Rebuilds the row (the current page is kept when it still exists).
  void SetCount(int count);
  bool IsLit(int page) const;

 private:
  Skin skin_;
  float dotSize_ = 0, gap_ = 0;
  std::vector<engine::ImageView*> dots_;
  int current_ = 0;
};

}  // namespace freecell::ui
