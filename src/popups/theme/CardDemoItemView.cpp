/*
 * Builds one card picture node and keeps its face current. Create wires the node, loads the face
 * once at once, and reloads it when a card-face atlas finishes; atlases of other theme types are
 * ignored.
 */
#include "popups/theme/CardDemoItemView.h"

#include "content/SpriteManager.h"
#include "engine/scene/ImageView.h"
#include "engine/scene/Node.h"

namespace freecell::popups {

CardDemoItemView& CardDemoItemView::Create(engine::Node* parent, const std::string& name,
                                           content::SpriteManager* sprites, int id, Vec2 size) {
  engine::Node* node = parent->CreateChild(name);
  node->SetSizeDelta(size);
  CardDemoItemView& view = node->Add<CardDemoItemView>();
  view.Id = id;
  view.sprites_ = sprites;
  view.image_ = &node->Add<engine::ImageView>();
  view.image_->SetFit(engine::ImageView::Fit::PreserveAspect);
  if (sprites != nullptr) {
    view.atlas_ = ScopedSubscription(sprites->OnAtlastLoadCompleted, [&view](ThemeType type) {
      if (type == ThemeType::CardFace) view.LoadFace();
    });
  }
  view.LoadFace();
  return view;
}

// The null checks matter because OnEnable also calls this and may run before Create has filled in
// both pointers.
void CardDemoItemView::LoadFace() {
  if (sprites_ != nullptr && image_ != nullptr) image_->SetSprite(sprites_->GetSpriteCardFace(Id));
}

}  // namespace freecell::popups
