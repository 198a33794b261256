/*
 * Draws a centred row of dots with one lit for the current page. SetCount rebuilds the row and
 * ends in SetCurrent, which brings the page into range and repaints every dot.
 */
#include "ui/PageDots.h"

#include <algorithm>

#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"

namespace freecell::ui {

PageDots& PageDots::Create(engine::Node* parent, const std::string& name, const Skin& skin, int count,
                           float dotSize, float gap) {
  engine::Node* node = parent->CreateChild(name);
  node->SetSizeDelta({0, dotSize});
  PageDots& dots = node->Add<PageDots>();
  dots.skin_ = skin;
  dots.dotSize_ = dotSize;
  dots.gap_ = gap;
  // Needs the skin, dot size and gap set above, since it builds the dots from them.
  dots.SetCount(count);
  return dots;
}

void PageDots::SetCount(int count) {
  for (engine::ImageView* dot : dots_) dot->GetNode().Destroy();
  dots_.clear();
  engine::Node& row = GetNode();
  const float pitch = dotSize_ + gap_;
  for (int i = 0; i < count; ++i) {
    engine::Node* dot = row.CreateChild("Dot" + std::to_string(i));
    dot->SetSizeDelta({dotSize_, dotSize_});
    // Centres the row on 0: three dots at a pitch of 30 stand at -30, 0 and 30.
    dot->SetPosition({(i - (count - 1) / 2.0f) * pitch, 0});
    dots_.push_back(&AddPicture(*dot, skin_.DotUnselected, false));
  }
  // The last dot has no gap after it; max keeps an empty row from getting a negative width.
  row.SetSizeDelta({std::max(0.0f, count * pitch - gap_), dotSize_});
  SetCurrent(current_);
}

void PageDots::SetCurrent(int page) {
  // With no dots the upper bound would be -1, below the lower one, which clamp does not allow.
  // Page 4 of a row cut to three dots becomes 2.
  current_ = dots_.empty() ? 0 : std::clamp(page, 0, Count() - 1);
  for (int i = 0; i < Count(); ++i) {
    const Look& look = i == current_ ? skin_.DotSelected : skin_.DotUnselected;
    engine::ImageView* dot = dots_[static_cast<std::size_t>(i)];
    dot->SetSprite(look.Sprite);
    dot->SetColor(look.Color);
  }
}

bool PageDots::IsLit(int page) const {
  // The range test matters for an empty row, where current_ is 0 but no dot exists.
  return page == current_ && page >= 0 && page < Count();
}

}  // namespace freecell::ui
