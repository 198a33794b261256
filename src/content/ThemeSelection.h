#pragma once
// The selected theme ids, as the model and controller hold them. The sprite
// provider reads them through this so it needs neither.

#include <cstdint>

namespace freecell {

// CardBack 0, CardFace 1, Background 2; defined with the theme table.
enum class ThemeType : std::int32_t;

namespace content {

inline constexpr ThemeType kThemeCardBack = static_cast<ThemeType>(0);
inline constexpr ThemeType kThemeCardFace = static_cast<ThemeType>(1);
inline constexpr ThemeType kThemeBackground = static_cast<ThemeType>(2);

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
