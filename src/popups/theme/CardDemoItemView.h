#pragma once
// A preview card of the theme popup: card `Id` in the selected card face.
// It takes the face whenever it shows and whenever a newly chosen card-face
// set has finished loading; it listens from creation to destruction.

#include <string>

#include "base/Event.h"
#include "base/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace freecell::content {
class SpriteManager;
}
namespace freecell::engine {
class ImageView;
}

namespace freecell::popups {

class CardDemoItemView final : public engine::Behaviour {
 public:
  static CardDemoItemView& Create(engine::Node* parent, const std::string& name, content::SpriteManager* sprites,
                                  int id, Vec2 size);

  int Id = 0;
  engine::ImageView& Image() const { return *image_; }

 protected:
  void OnEnable() override { LoadFace(); }
  // Destroyed (its memory goes later): the sprites may go before it.
  void OnExitTree() override { atlas_.Reset(); }

 private:
  void LoadFace();

  content::SpriteManager* sprites_ = nullptr;
  engine::ImageView* image_ = nullptr;
  ScopedSubscription atlas_;
};

}  // namespace freecell::popups
