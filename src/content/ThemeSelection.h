#pragma once
// The selected theme ids, as the model and controller hold them. The sprite
// provider reads them through this so it needs neither.

#include "config/ThemeData.h"

namespace freecell {
namespace content {

class ThemeSelection {
 public:
  virtual ~ThemeSelection() = default;
  virtual int CardFaceSelected() const = 0;  // GameModel's idCardFaceSelected
  virtual int CardBackSelected() const = 0;  // the controller's IdCardBackSelected
};

// A selection held here, set by whoever knows (tests, tools, start-up).
class SelectedThemes : public ThemeSelection {
 public:
  int CardFaceSelected() const override { return cardFace_; }
  int CardBackSelected() const override { return cardBack_; }
  void SetCardFace(int id) { cardFace_ = id; }
  void SetCardBack(int id) { cardBack_ = id; }

 private:
  int cardFace_ = 0;
  int cardBack_ = 0;
};

}  // namespace content
}  // namespace freecell
