// A card-face theme chosen during play: once its atlas has loaded in the
// background, every card on the board shows the new faces.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BoardFixture.h"
#include "content/SpriteManager.h"
#include "content/ThemeSelection.h"
#include "engine/scene/ImageView.h"
#include "testing/LogCapture.h"

namespace freecell::board::testing {
namespace {

// Tiny card-face atlases (52 named 2x2 pictures) for two themes and a back atlas.
engine::ProvidedResource MakeAtlas(const std::string& path) {
  int count = 0;
  if (path == "Atlast/CardFaceType0" || path == "Atlast/CardFaceType1") count = 52;
  if (path == "Atlast/CardBack") count = 4;
  if (count == 0) return {};
  std::vector<engine::NamedImage> list;
  for (int i = 0; i < count; ++i) list.push_back({std::to_string(i), engine::Image(2, 2), {}});
  return engine::ProvidedResource::AtlasOf(std::move(list));
}

TEST(CardFaceTest, CardsTakeTheFacesOfANewThemeWhenItsAtlasArrives) {
  LogCapture quiet;  // the interface pictures are not provided here
  content::SelectedThemes selection;
  std::unique_ptr<content::SpriteManager> sprites;
  BoardWorld w({"portrait", 540, 960, FreeCellLocation::RIGHT}, nullptr, Orientation::NONE,
               [&](engine::Engine& engine) {
                 engine.GetResources().RegisterProvider("Atlast/", MakeAtlas);
                 sprites = std::make_unique<content::SpriteManager>(engine.GetResources(), selection);
                 return sprites.get();
               });
  std::vector<int> cards(52);
  for (int i = 0; i < 52; ++i) cards[static_cast<std::size_t>(i)] = (i * 7) % 52;
  w.Deal(cards);
  auto faceOf = [&](const CardView* view) { return view->Face()->Get<engine::ImageView>()->GetSprite(); };
  const CardView* first = w.Pool().ListCardViewUsing().front();
  const engine::SpritePtr oldFace = faceOf(first);
  ASSERT_NE(oldFace, nullptr);

  selection.SetCardFace(1);
  sprites->OnSelectItemTheme(1, ThemeType::CardFace);
  w.h.Advance(0.5f);
  ASSERT_EQ(sprites->SpirteCardFaceSelected->Name(), "Atlast/CardFaceType1");
  for (const CardView* view : w.Pool().ListCardViewUsing()) {
    const CardData* d = w.Deck().FindCard(view->Id);
    EXPECT_EQ(faceOf(view), sprites->GetSpriteCardFace(d->NumberID)) << "card " << view->Id;
  }
  EXPECT_NE(faceOf(first), oldFace);
}

}  // namespace
}  // namespace freecell::board::testing
