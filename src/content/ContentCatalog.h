#pragma once
// Every generated picture by its resource path, and the names inside.
//
//   "Atlast/CardFaceType" + t   atlas, pictures "0".."51" (card NumberID)
//   "Atlast/CardBack"           atlas, pictures "0".."3"
//   "Atlast/CardFaceIcon"       atlas, pictures "theme_card_" + t
//   "Background/" + g           picture named g
//   "IconBG/theme_background_" + g   picture named g
//   "Atlast/Tutorial"           atlas, the how-to-play pages "0".."4"
//   "Atlast/Ui"                 atlas of the designed interface pictures
//                               (names in UiPictureNames())
// Ids are plain decimal without leading zeros; anything else is unknown.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace freecell::content {

struct ContentPicture {
  std::string name;
  engine::Image image;
};

// What one resource path holds: a single picture, or an atlas of several.
struct ContentResource {
  std::string path;
  bool atlas = false;
  std::vector<ContentPicture> pictures;

  const engine::Image* Find(std::string_view name) const;
};

namespace paths {
std::string CardFaceAtlas(int theme);
inline constexpr std::string_view kCardBackAtlas = "Atlast/CardBack";
inline constexpr std::string_view kCardFaceIconAtlas = "Atlast/CardFaceIcon";
inline constexpr std::string_view kTutorialAtlas = "Atlast/Tutorial";
inline constexpr std::string_view kUiAtlas = "Atlast/Ui";
std::string Background(int id);
std::string BackgroundIcon(int id);
std::string CardFaceIconName(int theme);
}  // namespace paths

// Names in "Atlast/Ui".
const std::vector<std::string>& UiPictureNames();

// Every path the catalogue can generate.
std::vector<std::string> CatalogPaths();
bool InCatalog(std::string_view path);

// Draws the resource at `path`; none for a path outside the catalogue.
std::optional<ContentResource> GenerateResource(std::string_view path);

}  // namespace freecell::content
