/*
 * Connects the generated pictures and sounds to the engine's resource store. A request under a
 * registered prefix reaches a provider, which asks the cache through its link and turns the answer
 * into an engine resource; ToProvided does this for pictures and adds the stretch borders of atlas
 * pictures by name. An empty resource is the answer for an unknown name, a missing result or a
 * cache that is gone.
 */
#include "content/ContentProviders.h"

#include <string>

#include "content/art/UiArt.h"
#include "content/art/WidgetArt.h"

namespace freecell::content {
namespace {

// Panels, buttons, bars and fields stretch as nine-slice pictures.
engine::Borders BordersOf(const std::string& name) {
  if (name == "Panel") return {kPanelSlice, kPanelSlice, kPanelSlice, kPanelSlice};
  if (name == "ButtonPrimary" || name == "ButtonSecondary")
    return {kButtonSlice, kButtonSlice, kButtonSlice, kButtonSlice};
  if (name == "BarTrack" || name == "BarFill") return {kPillSlice, kPillSlice, kPillSlice, kPillSlice};
  if (name == "Field") return {kFieldSlice, kFieldSlice, kFieldSlice, kFieldSlice};
  return {};
}

constexpr std::string_view kSoundPrefix = "Sound/";

}  // namespace

std::string SoundPath(TypeSound type) { return std::string(kSoundPrefix) + std::string(NameOf(type)); }

engine::ProvidedResource ToProvided(ContentResource content) {
  if (content.atlas) {
    std::vector<engine::NamedImage> pictures;
    pictures.reserve(content.pictures.size());
    for (ContentPicture& p : content.pictures) {
      // Looked up before the name is moved into the new entry; afterwards p.name could no longer
      // be relied on to match.
      engine::Borders borders = BordersOf(p.name);
      pictures.push_back({std::move(p.name), std::move(p.image), borders});
    }
    return engine::ProvidedResource::AtlasOf(std::move(pictures));
  }
  if (content.pictures.empty()) return {};
  ContentPicture& p = content.pictures.front();
  return engine::ProvidedResource::Picture(engine::NamedImage{std::move(p.name), std::move(p.image), {}});
}

void RegisterContentProviders(engine::Resources& resources, ContentCache& cache) {
  // A path the catalogue does not know gives nothing, so the store goes on
  // to the data folder and logs the miss.
  auto generated = [link = cache.GetLink()](const std::string& path) -> engine::ProvidedResource {
    if (!InCatalog(path)) return {};
    std::optional<ContentResource> content;
    // With a destroyed cache `content` stays empty, so the check below covers that case and a
    // failed Get alike.
    link->With([&](ContentCache& c) { content = c.Get(path); });
    if (!content) return {};
    return ToProvided(std::move(*content));
  };
  for (const char* prefix : {"Atlast/CardFaceType", "Atlast/CardBack", "Atlast/CardFaceIcon", "Atlast/Tutorial",
                             "Atlast/Ui", "Background/", "IconBG/theme_background_"}) {
    resources.RegisterProvider(prefix, generated);
  }
  resources.RegisterProvider(std::string(kSoundPrefix), [link = cache.GetLink()](const std::string& path) {
    // Relies on the path starting with the prefix: "Sound/tap" leaves "tap". A path shorter than
    // the prefix would make substr throw.
    const std::string name = path.substr(kSoundPrefix.size());
    const std::optional<TypeSound> type = TypeSoundFromName(name);
    if (!type || *type == TypeSound::none) return engine::ProvidedResource{};
    std::vector<std::uint8_t> wav;
    link->With([&](ContentCache& c) { wav = c.SoundWav(*type); });
    if (wav.empty()) return engine::ProvidedResource{};
    return engine::ProvidedResource::Sound(std::make_shared<engine::SoundClip>(name, std::move(wav)));
  });
}

}  // namespace freecell::content
