/*
 * Pages through the tutorial by keeping one page index and writing that page's picture, text and
 * dot into both the portrait and the landscape layout. A show goes back to page 0, and NEXT and
 * PREVIOUS move the index through LoadPage; after each load SetButtons must run, since it reads
 * the new index to hide the arrow that leads nowhere. Closing only sends a request; the popup
 * hides when OnCustomHide is called.
 */
#include "popups/howto/PopupHowToPlay.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "content/SpriteManager.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/TextView.h"
#include "model/GameModel.h"
#include "popups/framework/PopupController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/PageDots.h"
#include "ui/Panel.h"

namespace freecell::popups {

namespace {

// The designed layouts, in layout units from the panel's centre: the
// picture over the text in portrait, beside it in landscape.
struct Design {
  Vec2 panel;
  Vec2 image, imageAt;
  Vec2 text, textAt;
  Vec2 dotsAt;
  Vec2 button, previousAt, nextAt;
  Vec2 close, closeAt;
};

constexpr Design kPotrait{{980, 1580},  {900, 562}, {0, 330},   {880, 300}, {0, -120}, {0, -320},
                          {320, 124},   {-230, -450}, {230, -450}, {320, 110}, {0, -620}};
// The two columns do not overlap: the picture spans -820 to -20 (centre -420, width 800) and the
// text 50 to 810 (centre 430, width 760).
constexpr Design kLandscape{{1760, 960}, {800, 500}, {-420, 40},  {760, 400}, {430, 120}, {-420, -270},
                            {330, 124},  {225, -170}, {635, -170}, {330, 110}, {430, -330}};
constexpr float kTextFont = 44.0f;
constexpr float kDotSize = 34.0f;

}  // namespace

// Three texts give 3 pages, none still gives 1 and eight give 5; without a model the full kPages
// is used. It never returns 0, so the clamp in LoadPage has a valid range.
int PopupHowToPlay::PageCount() const {
  const GameModel* model = Context().Model;
  const int texts = model ? static_cast<int>(model->Config().SettingConfig.ArrTextTutorial.size()) : kPages;
  return std::clamp(texts, 1, kPages);
}

void PopupHowToPlay::OnCustomAwake() {
  // Must come first: showing and paging use the layouts' pointers without checking them.
  BuildLayouts();
  OnClick(*BackgroundButton(), [this] { ClickClose(); });
}

void PopupHowToPlay::Build(Layout& layout, bool portrait) {
  const Design& d = portrait ? kPotrait : kLandscape;
  const ui::Skin& skin = Context().Skin;
  engine::Node* panel = &ui::Panel::Create(layout.Root, "Panel", skin, d.panel, "HOW TO PLAY").GetNode();
  engine::Node* image = panel->CreateChild("Image");
  image->SetSizeDelta(d.image);
  image->SetPosition(d.imageAt);
  // Starts as a plain plate in the bar track's colour, which stays until LoadPage has a picture to
  // put there.
  layout.Image = &ui::AddPicture(*image, ui::Look{nullptr, skin.BarTrack.Color}, false);
  layout.Text = &ui::AddLabel(panel, "Text", "", ui::LabelStyle{kTextFont, skin.Ink}, d.textAt, d.text);
  layout.Text->SetWrap(true);
  layout.Dots = &ui::PageDots::Create(panel, "Dots", skin, PageCount(), kDotSize);
  layout.Dots->GetNode().SetPosition(d.dotsAt);
  layout.Previous = &AddButton(panel, "BtnPrevious", ui::ButtonKind::Secondary, "PREVIOUS", d.button, d.previousAt,
                               [this] { ClickPrevious(); });
  layout.Next = &AddButton(panel, "BtnNext", ui::ButtonKind::Primary, "NEXT", d.button, d.nextAt,
                           [this] { ClickNext(); });
  layout.Close = &AddButton(panel, "BtnClose", ui::ButtonKind::Secondary, "CLOSE", d.close, d.closeAt,
                            [this] { ClickClose(); });
}

void PopupHowToPlay::OnCustomShow(const PopupData& data) {
  PopupBase::OnCustomShow(data);
  // The popup object outlives a hide, so the index of the last reading is still set here and has
  // to go back to 0 before SetButtons reads it.
  LoadPage(0);
  AttachOrientation();
  SetButtons();
  PlayShow();
}

void PopupHowToPlay::LoadPage(int page) {
  _currentIndexPage = std::clamp(page, 0, PageCount() - 1);
  const std::size_t p = static_cast<std::size_t>(_currentIndexPage);
  engine::SpritePtr picture;
  if (content::SpriteManager* sprites = Context().Sprites) {
    const auto& pages = sprites->ArrTutSprite();
    if (p < pages.size()) picture = pages[p];
  }
  const GameModel* model = Context().Model;
  const auto* texts = model ? &model->Config().SettingConfig.ArrTextTutorial : nullptr;
  // Both layouts are filled, not just the visible one, so a turn of the screen finds the same page
  // in the other.
  for (Layout& l : layouts_) {
    l.Image->SetSprite(picture);
    if (picture) l.Image->SetColor(Color::White());
    // Pictures and texts are looked up apart: a page missing from either list still opens, with an
    // empty text if that is what is missing.
    l.Text->SetText(texts && p < texts->size() ? (*texts)[p] : std::string());
    l.Dots->SetCurrent(_currentIndexPage);
  }
}

void PopupHowToPlay::SetButtons() {
  for (Layout& l : layouts_) {
    // With five pages NEXT goes at index 4 and PREVIOUS at index 0; with a single page both are
    // hidden.
    l.Next->GetNode().SetActive(_currentIndexPage < PageCount() - 1);
    l.Previous->GetNode().SetActive(_currentIndexPage > 0);
  }
}

bool PopupHowToPlay::ClickNext() {
  return RunGuarded([this] {
    LoadPage(std::min(_currentIndexPage + 1, PageCount() - 1));
    SetButtons();
  });
}

bool PopupHowToPlay::ClickPrevious() {
  return RunGuarded([this] {
    LoadPage(std::max(_currentIndexPage - 1, 0));
    SetButtons();
  });
}

bool PopupHowToPlay::ClickClose() {
  return RunGuarded([this] { Context().Requests->RequestHidePopupHowToPlay(); });
}

}  // namespace freecell::popups
