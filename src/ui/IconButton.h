#pragma once
// A button that is an icon with an optional caption under it (the board's
// bottom bar): no plate; held, the icon darkens; switched off, icon and
// caption fade to half. The icon is the child "Icon", the caption "Caption".

#include <string>

#include "ui/Button.h"

namespace freecell::ui {

struct IconButtonStyle {
  float IconSize = 96.0f;
  float FontSize = 30.0f;
  float CaptionHeight = 40.0f;
  float IconHeightShare = 0.62f;  // the icon's centre, as a share of the height
  Color IconColor = Color::White();
  Color Ink = Color::White();
};

class IconButton final : public Button {
 public:
  static IconButton& Create(engine::Node* parent, const std::string& name, engine::SpritePtr icon,
                            const std::string& caption, Vec2 size, const IconButtonStyle& style = {});

  engine::ImageView& Icon() const { return *icon_; }

 protected:
  void OnPressedChanged(bool pressed) override;
  void OnInteractableChanged(bool interactable) override;

 private:
  void Tint();

  engine::ImageView* icon_ = nullptr;
  Color iconColor_;
  Color ink_;
};

}  // namespace freecell::ui
