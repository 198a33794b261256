#pragma once
// The rules in five pages, each a picture over its text (the texts come
// from the settings table), with page dots and NEXT / PREVIOUS. It always
// opens on the first page; CLOSE, the background or the back key close it
// and give the board back.

#include <array>

#include "engine/scene/Node.h"
#include "popups/framework/PopupBase.h"

namespace freecell::engine {
class ImageView;
class TextView;
}  // namespace freecell::engine
namespace freecell::ui {
class Button;
class PageDots;
}  // namespace freecell::ui

namespace freecell::popups {

class PopupHowToPlay final : public PopupBase {
 public:
  static constexpr int kPages = 5;

  struct Layout {
    engine::Node* Root = nullptr;
    engine::ImageView* Image = nullptr;
    engine::TextView* Text = nullptr;
    ui::PageDots* Dots = nullptr;
    ui::Button* Close = nullptr;
    ui::Button* Next = nullptr;
    ui::Button* Previous = nullptr;
  };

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
  const Layout& Potrait() const { return layouts_[0]; }
  const Layout& Landscape() const { return layouts_[1]; }

 private:
  void Build(Layout& layout, bool portrait);
  void SetButtons();
  void LoadPage(int page);

  std::array<Layout, 2> layouts_;
  int _currentIndexPage = 0;
};

}  // namespace freecell::popups
