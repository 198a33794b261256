/*
 * Finds the pictures of the selected themes by id, loads them through the engine's store and keeps
 * what it has loaded. Shared atlases and icons load at once on first use. Backgrounds, and card
 * faces after a theme change, go through pending_: StartLoad records the request, and Finish takes
 * it out, stores the result and calls the waiting targets or raises OnAtlastLoadCompleted. The
 * selected card-face atlas is a slot filled from several of these paths, with a list of loaded
 * atlases behind it so that switching back needs no new load.
 */
#include "content/SpriteManager.h"

#include <algorithm>

#include "base/Log.h"
#include "content/ContentCatalog.h"
#include "content/art/TutorialArt.h"
#include "engine/scene/Ref.h"

namespace freecell::content {
namespace {

// Set by the first manager and cleared only by that one's destructor; a second manager still alive
// then does not take its place.
SpriteManager* gInstance = nullptr;

SpritePtr FindIn(const AtlasPtr& atlas, const std::string& name, const std::string& what) {
  // `what` appears in the warning only when there is no atlas to ask for its name.
  SpritePtr sprite = atlas ? atlas->Find(name) : nullptr;
  if (!sprite) {
    Log::Warning("No picture \"" + name + "\" in " + (atlas ? "\"" + atlas->Name() + "\"" : what + " (not loaded)"));
  }
  return sprite;
}

SpritePtr FindByName(const std::vector<SpritePtr>& list, const std::string& name) {
  for (const SpritePtr& s : list) {
    if (s && s->Name() == name) return s;
  }
  return nullptr;
}

}  // namespace

SpriteManager::SpriteManager(engine::Resources& resources, const ThemeSelection& selection)
    : resources_(resources), selection_(selection) {
  if (gInstance) {
    Log::Warning("A second SpriteManager was made; SpriteManager::Instance() stays the first");
  } else {
    gInstance = this;
  }
}

SpriteManager::~SpriteManager() {
  if (gInstance == this) gInstance = nullptr;
}

SpriteManager* SpriteManager::Instance() { return gInstance; }

AtlasPtr SpriteManager::FindCardFaceAtlas(const std::string& path) const {
  for (const AtlasPtr& a : _listAtlastCardFace) {
    if (a && a->Name() == path) return a;
  }
  return nullptr;
}

SpritePtr SpriteManager::GetSpriteCardFace(int numberId) {
  if (!SpirteCardFaceSelected) {
    const std::string path = paths::CardFaceAtlas(selection_.CardFaceSelected());
    SpirteCardFaceSelected = FindCardFaceAtlas(path);
    // A failed load leaves the slot null and is not remembered, so the next call asks the store
    // again, unlike LoadAtlasOnce.
    if (!SpirteCardFaceSelected) {
      SpirteCardFaceSelected = resources_.LoadAtlas(path);
      if (SpirteCardFaceSelected) _listAtlastCardFace.push_back(SpirteCardFaceSelected);
    }
  }
  return FindIn(SpirteCardFaceSelected, std::to_string(numberId), "the card-face atlas");
}

// `tried` is set before loading, so a failure is logged once and not retried; later calls return
// the slot as it is, null included.
AtlasPtr SpriteManager::LoadAtlasOnce(const std::string& path, AtlasPtr& slot, bool& tried) {
  if (!tried) {
    tried = true;
    slot = resources_.LoadAtlas(path);
    if (!slot) Log::Error("The atlas \"" + path + "\" could not be loaded");
  }
  return slot;
}

SpritePtr SpriteManager::GetSpriteCardBack(int id) {
  const AtlasPtr atlas = LoadAtlasOnce(std::string(paths::kCardBackAtlas), _cardBackAtlast, cardBackTried_);
  return FindIn(atlas, std::to_string(id), "\"Atlast/CardBack\"");
}

SpritePtr SpriteManager::GetSpriteCardFaceIcon(int id) {
  const AtlasPtr atlas =
      LoadAtlasOnce(std::string(paths::kCardFaceIconAtlas), _cardFaceIconAtlast, cardFaceIconTried_);
  return FindIn(atlas, paths::CardFaceIconName(id), "\"Atlast/CardFaceIcon\"");
}

SpritePtr SpriteManager::GetSpriteBackground(ImageTarget image, int id) {
  const std::string name = std::to_string(id);
  if (SpritePtr loaded = FindByName(_listSprBackground, name)) {
    if (image) image(loaded);
    return loaded;
  }
  const std::string path = paths::Background(id);
  // A second request for a background still loading joins the first, so one load serves both
  // images.
  for (Pending& p : pending_) {
    if (p.path == path && !p.cardFace) {
      if (image) p.targets.push_back(std::move(image));
      return nullptr;
    }
  }
  Pending p{path, {}, false};
  if (image) p.targets.push_back(std::move(image));
  StartLoad(std::move(p), engine::ResourceKind::Picture);
  return nullptr;
}

SpritePtr SpriteManager::GetSpriteBackground(engine::ImageView& image, int id) {
  return GetSpriteBackground(
      [view = engine::Ref<engine::ImageView>(&image)](const SpritePtr& sprite) {
        if (engine::ImageView* v = view.Get()) v->SetSprite(sprite);
      },
      id);
}

SpritePtr SpriteManager::GetSpriteIconBackground(int id) {
  const std::string name = std::to_string(id);
  if (SpritePtr loaded = FindByName(_listSprIconBackground, name)) return loaded;
  const std::string path = paths::BackgroundIcon(id);
  // Loaded at once, not in the background. A failure is not kept, so a later call asks the store
  // again.
  SpritePtr icon = resources_.LoadSprite(path);
  if (!icon) {
    Log::Warning("No picture at \"" + path + "\"");
    return nullptr;
  }
  _listSprIconBackground.push_back(icon);
  return icon;
}

void SpriteManager::LoadAtlastCardFace() {
  const std::string path = paths::CardFaceAtlas(selection_.CardFaceSelected());
  // This clears the slot when the theme is not loaded yet. A GetSpriteCardFace call before the
  // load ends then loads the atlas at once and lists it, which is why Finish checks the list
  // before adding.
  SpirteCardFaceSelected = FindCardFaceAtlas(path);
  if (SpirteCardFaceSelected) {
    OnAtlastLoadCompleted.Raise(ThemeType::CardFace);
    return;
  }
  for (const Pending& p : pending_) {
    if (p.path == path && p.cardFace) return;  // already on its way
  }
  StartLoad(Pending{path, {}, true}, engine::ResourceKind::Atlas);
}

void SpriteManager::OnSelectItemTheme(int id, ThemeType type) {
  (void)id;  // the model already holds the new selection
  if (type == ThemeType::CardFace) LoadAtlastCardFace();
}

void SpriteManager::Listen(Event<int, ThemeType>& onSelectItemTheme) {
  selectItemTheme_ = ScopedSubscription(onSelectItemTheme, [this](int id, ThemeType type) { OnSelectItemTheme(id, type); });
}

void SpriteManager::StartLoad(Pending pending, engine::ResourceKind kind) {
  // Copied because `pending` is moved away on the next line. The entry is recorded before
  // LoadAsync so that Finish can find it whenever the completion comes.
  const std::string path = pending.path;
  pending_.push_back(std::move(pending));
  resources_.LoadAsync(path, kind, [this, life = std::weak_ptr<char>(life_)](const engine::ResourceRequest& request) {
    if (!life.expired()) Finish(request);
  });
}

void SpriteManager::Finish(const engine::ResourceRequest& request) {
  // Take the load out before running its completion: handlers may start new
  // loads or come back in through the events.
  const bool cardFace = request.Kind() == engine::ResourceKind::Atlas;
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [&](const Pending& p) { return p.path == request.Path() && p.cardFace == cardFace; });
  if (it == pending_.end()) return;
  Pending done = std::move(*it);
  pending_.erase(it);

  if (done.cardFace) {
    const AtlasPtr atlas = request.Atlas();
    if (!atlas) Log::Error("\"" + done.path + "\" is not a picture atlas");
    // Kept even if another theme was chosen meanwhile: when type 1 finishes after type 2 was
    // selected, its atlas joins the list for a later switch back, and the check below returns
    // without touching the slot.
    if (atlas && !FindCardFaceAtlas(done.path)) _listAtlastCardFace.push_back(atlas);
    // A theme chosen meanwhile wins over an older request that ends late.
    if (done.path != paths::CardFaceAtlas(selection_.CardFaceSelected())) return;
    SpirteCardFaceSelected = atlas;
    // Raised for a failed load too; the slot is then null, and the next GetSpriteCardFace tries
    // again.
    OnAtlastLoadCompleted.Raise(ThemeType::CardFace);
    return;
  }
  const SpritePtr picture = request.Sprite();
  if (!picture) Log::Error("\"" + done.path + "\" is not a picture");
  if (picture && !FindByName(_listSprBackground, picture->Name())) _listSprBackground.push_back(picture);
  for (ImageTarget& target : done.targets) target(picture);
}

SpritePtr SpriteManager::CardBackSpr() { return GetSpriteCardBack(selection_.CardBackSelected()); }

SpritePtr SpriteManager::Ui(const std::string& name) {
  const AtlasPtr atlas = LoadAtlasOnce(std::string(paths::kUiAtlas), uiAtlas_, uiTried_);
  return FindIn(atlas, name, "\"Atlast/Ui\"");
}

const std::vector<SpritePtr>& SpriteManager::ArrTutSprite() {
  // tutorialTried_ also marks the pages as built, since LoadAtlasOnce sets it. A missing picture
  // still adds a null entry, so index 3 stays page 3, and without an atlas the list holds
  // kTutorialPageCount nulls.
  if (!tutorialTried_) {
    const AtlasPtr atlas = LoadAtlasOnce(std::string(paths::kTutorialAtlas), tutorialAtlas_, tutorialTried_);
    for (int page = 0; page < kTutorialPageCount; ++page) {
      tutorialPages_.push_back(FindIn(atlas, std::to_string(page), "\"Atlast/Tutorial\""));
    }
  }
  return tutorialPages_;
}

}  // namespace freecell::content
