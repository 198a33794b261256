#pragma once
// The rules in five pages, each a picture over its text (the texts come
// from the settings table), with page dots and NEXT / PREVIOUS. It always
// opens on the first page; CLOSE, the background or the back key close it
// and give the board back.

#include "engine/scene/Node.h"
#include "popups/framework/LayoutPopup.h"

namespace freecell::engine {
class ImageView;
class TextView;
}  // namespace freecell::engine
namespace freecell::ui {
class Button;
class PageDots;
}  // namespace freecell::ui

namespace freecell::popups {

struct PopupHowToPlayLayout {
  engine::Node* Root = nullptr;
  engine::ImageView* Image = nullptr;
  engine::TextView* Text = nullptr;
  ui::PageDots* Dots = nullptr;
  ui::Button* Close = nullptr;
  ui::Button* Next = nullptr;
  ui::Button* Previous = nullptr;
};

class PopupHowToPlay final : public LayoutPopup<PopupHowToPlayLayout> {
 public:
  static constexpr int kPages = 5;

  void OnCustomAwake() override;
  void OnCustomShow(const PopupData& instantiateData) override;
  void OnCustomHide() override { GetNode().SetActive(false); }
  void OnBackKey() override { ClickClose(); }

  // False when the guard refused (not on top, or not yet shown).
  bool ClickNext();
  bool ClickPrevious();
  bool ClickClose();

  int CurrentPage() const { return _currentIndexPage; }
  // The pages there are: five, or fewer when the table has fewer texts.
  int PageCount() const;

 private:
  void Build(Layout& layout, bool portrait) override;
  void SetButtons();
  void LoadPage(int page);

  int _currentIndexPage = 0;
};

}  // namespace freecell::popups
