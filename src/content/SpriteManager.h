#pragma once
// The one place the board and the theme popup get the pictures of the
// selected themes: card faces, the card back, theme icons, backgrounds and
// their icons, and the designed interface pictures and colours.
//
// Paths and names (ids in plain decimal):
//   card face n of theme t   atlas "Atlast/CardFaceType" + t, picture n
//   card back b              atlas "Atlast/CardBack", picture b
//   icon of card-face t      atlas "Atlast/CardFaceIcon", "theme_card_" + t
//   background g             picture "Background/" + g, named g
//   icon of background g     picture "IconBG/theme_background_" + g, named g
// Everything loaded is kept (and the store caches it too). A name that does
// not exist gives null (logged). Background loads go through the engine's
// store and finish on a later frame, in the loop's delayed-call phase.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "content/SpriteTypes.h"
#include "content/ThemeSelection.h"
#include "engine/platform/Resources.h"
#include "engine/scene/ImageView.h"

namespace freecell::content {

class SpriteManager {
 public:
  // Receives a background once it has loaded (null when the path is not a
  // picture); the board's or the popup's image.
  using ImageTarget = std::function<void(const SpritePtr&)>;

  SpriteManager(engine::Resources& resources, const ThemeSelection& selection);
  ~SpriteManager();
  SpriteManager(const SpriteManager&) = delete;
  SpriteManager& operator=(const SpriteManager&) = delete;

  // The first manager created and still alive; later ones stay unregistered.
  static SpriteManager* Instance();

  // Raised with the card-face type when the selected card-face atlas is ready.
  Event<ThemeType> OnAtlastLoadCompleted;
  // The atlas of the selected card-face theme, or null.
  AtlasPtr SpirteCardFaceSelected;

  SpritePtr GetSpriteCardFace(int numberId);
  SpritePtr GetSpriteCardBack(int id);
  SpritePtr GetSpriteCardFaceIcon(int id);
  // The background if loaded (also given to `image`); else null, and a
  // background load that gives it to `image` when done.
  SpritePtr GetSpriteBackground(ImageTarget image, int id);
  // The same, put on the view (skipped if the view is gone by then).
  SpritePtr GetSpriteBackground(engine::ImageView& image, int id);
  SpritePtr GetSpriteIconBackground(int id);

  // Selects the atlas of the selected card-face theme: at once when loaded
  // before (raising OnAtlastLoadCompleted), else after a background load.
  void LoadAtlastCardFace();
  // The controller's OnSelectItemTheme: a card-face choice reloads the faces.
  void OnSelectItemTheme(int id, ThemeType type);
  // Subscribes OnSelectItemTheme to the controller's event for this
  // manager's lifetime.
  void Listen(Event<int, ThemeType>& onSelectItemTheme);

  bool HasPendingLoads() const { return !pending_.empty(); }

  // Designed pictures.
  SpritePtr CardBackSpr();  // the selected back, shown on cards in flight
  SpritePtr BtnTabSelected() { return Ui("BtnTabSelected"); }
  SpritePtr BtnTabUnSelected() { return Ui("BtnTabUnSelected"); }
  SpritePtr PointSelected() { return Ui("PointSelected"); }
  SpritePtr PointUnSelected() { return Ui("PointUnSelected"); }
  SpritePtr SprBoardHintNotifyNoMove() { return Ui("SprBoardHintNotifyNoMove"); }
  SpritePtr SprBoardHintNotifyMoreMove() { return Ui("SprBoardHintNotifyMoreMove"); }
  const std::vector<SpritePtr>& ArrTutSprite();
  // Any picture of the interface atlas by name ("Panel", "IconUndo", ...).
  SpritePtr Ui(const std::string& name);

  // Designed colours.
  static constexpr Color ColorItemLeaderboardMine{255, 231, 163, 255};
  static constexpr Color ColorItemLeaderboardNotMine{255, 255, 255, 255};
  static constexpr Color ColorTextSelected{255, 255, 255, 255};
  static constexpr Color ColorTextNotSelected{201, 210, 227, 255};
  static constexpr Color ColorBgRank1{246, 195, 67, 255};   // gold
  static constexpr Color ColorBgRank2{201, 209, 219, 255};  // silver
  static constexpr Color ColorBgRank3{217, 154, 91, 255};   // bronze
  static constexpr Color ColorBgRank4{143, 167, 201, 255};

 private:
  struct Pending {
    std::string path;
    std::vector<ImageTarget> targets;  // backgrounds only
    bool cardFace = false;
  };

  AtlasPtr LoadAtlasOnce(const std::string& path, AtlasPtr& slot, bool& tried);
  AtlasPtr FindCardFaceAtlas(const std::string& path) const;
  void StartLoad(Pending pending, engine::ResourceKind kind);
  void Finish(const engine::ResourceRequest& request);

  engine::Resources& resources_;
  const ThemeSelection& selection_;

  std::vector<AtlasPtr> _listAtlastCardFace;
  AtlasPtr _cardBackAtlast, _cardFaceIconAtlast, uiAtlas_, tutorialAtlas_;
  bool cardBackTried_ = false, cardFaceIconTried_ = false, uiTried_ = false, tutorialTried_ = false;
  std::vector<SpritePtr> _listSprBackground, _listSprIconBackground;
  std::vector<SpritePtr> tutorialPages_;
  std::vector<Pending> pending_;
  ScopedSubscription selectItemTheme_;
  // Completions that arrive after the manager is gone do nothing.
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace freecell::content
