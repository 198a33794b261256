#pragma once
// One day cell of the daily-challenge calendar: its date, its challenge day
// record, a background, a today mark (a ring around the cell), an unlocked
// mark (the cell's green plate), a done mark (a check) and a label (PLAY
// under the date of a day that can still be won). A cell of a day ahead of
// today is dim and takes no tap.

#include <string>

#include "engine/scene/Component.h"
#include "model/DailyChallenge.h"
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

class DailyStatus final : public engine::Component {
 public:
  // A cell of `size` under `parent`; its button is the cell's node.
  static DailyStatus& Create(engine::Node* parent, const std::string& name, const ui::Skin& skin, Vec2 size);

  // Shows the day: the unlocked and done marks when it is unlocked, the
  // label transparent then (opaque otherwise). `playable`: the day can be
  // played (today or earlier, with a deal).
  void InitData(const DataChallenge& day, bool playable);
  void ChangetoDoneCheckMark();
  void ChangetoUndoneCheckMark();
  void ShowObjToday(bool isToday);

  const DataChallenge& Day() const { return _dataChallenge; }
  bool IsPlayable() const { return playable_; }
  bool IsTodayShown() const;
  bool IsDoneShown() const;
  ui::Button& GetButton() const { return *button_; }

 private:
  DataChallenge _dataChallenge;
  bool playable_ = false;
  ui::Button* button_ = nullptr;
  engine::ImageView* _imgBackground = nullptr;
  engine::Node* _objToday = nullptr;
  engine::Node* _objUnlocked = nullptr;
  engine::TextView* _txtDate = nullptr;
  engine::TextView* _objDone = nullptr;
  engine::TextView* _txtLabel = nullptr;
};

}  // namespace freecell::popups
