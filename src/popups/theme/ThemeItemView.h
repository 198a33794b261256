#pragma once
// One thumbnail of the theme popup: the theme's icon, a lit frame while it
// is the selected one, a NEW mark for a theme unlocked since the player last
// looked, and, while locked, a veil saying what unlocks it ("LEVEL 5",
// "3 TROPHIES"). A tap selects it, locked or not.

#include <functional>
#include <memory>
#include <string>

#include "config/ThemeData.h"
#include "engine/scene/Behaviour.h"
#include "ui/Skin.h"

namespace freecell::engine {
class ImageView;
class Node;
class TextView;
}  // namespace freecell::engine
namespace freecell::ui {
class Button;
}

namespace freecell::popups {

class ThemeItemView final : public engine::Behaviour {
 public:
  // The text of what unlocks a theme; empty for a theme without a requirement.
  static std::string UnlockText(const RequireUnlock& require);

  // A thumbnail of `size` (the pool's template).
  static std::unique_ptr<engine::Node> Make(const ui::Skin& skin, Vec2 size);

  void SetData(const ThemeData& data, engine::SpritePtr icon);
  const ThemeData& Data() const { return _data; }
  bool IsSelected() const { return isSelected_; }
  void SetSelected(bool selected);
  bool IsLocked() const { return isLocked_; }
  void SetLocked(bool locked);
  bool IsMarkedNew() const;
  void SetNew(bool isNew);
  void Resize(Vec2 size);

  ui::Button& Button() const { return *button_; }
  engine::TextView& LockText() const { return *lockText_; }
  std::function<void(const ThemeData&)> OnChosen;

 private:
  ThemeData _data;
  engine::ImageView* icon_ = nullptr;
  engine::Node* mark_ = nullptr;
  engine::Node* lock_ = nullptr;
  engine::TextView* lockText_ = nullptr;
  engine::Node* new_ = nullptr;
  ui::Button* button_ = nullptr;
  bool isSelected_ = false;
  bool isLocked_ = false;
};

}  // namespace freecell::popups
