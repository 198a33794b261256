/*
 * Plays one scripted session on a single headless harness and saves a picture at each stop. The
 * steps build on each other: the moved card, the window size and the chosen page carry over into
 * later shots, so their order matters. Frames are run between inputs so the scene can react before
 * it is captured.
 */
#include "Screenshots.h"

#include "Gallery.h"
#include "GameLook.h"
#include "base/Log.h"
#include "engine/platform/Headless.h"
#include "engine/scene/Node.h"
#include "ui/TextField.h"
#include "ui/ScrollArea.h"
#include "ui/Toggle.h"

namespace freecell::gallery {

std::vector<std::string> WriteScreenshots(const std::filesystem::path& folder, int width, int height) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  engine::HeadlessHarness::Options options;
  options.width = width;
  options.height = height;
  engine::HeadlessHarness h(options);
  GameLook look(h.GetEngine());
  Gallery gallery(h.GetEngine(), look.Skin(), look.Sprites());
  gallery.Build();

  std::vector<std::string> written;
  // A path is recorded only when its save succeeds, so the result can be shorter than the list of
  // shots.
  auto shoot = [&](const std::string& name) {
    const std::string path = (folder / name).string();
    if (h.SaveScreenshot(path)) written.push_back(path);
  };

  h.Frame();
  shoot("gallery_start.png");
  h.Advance(0.55f);  // mid-curve, the first burst in the air
  shoot("gallery_moving.png");

  const Vec2 card = h.NodePixel(gallery.Card());
  h.PressPixel(card);
  const Vec2 target{width * 0.5f, height * 0.75f};
  for (int i = 1; i <= 20; ++i) {
    h.GetEngine().GetInput().PushPointerMove(Lerp(card, target, i / 20.0f));
    h.Frame();
  }
  // The pointer is still down here; these frames give the trailing card time to catch up before
  // the shot.
  h.Frames(10);
  shoot("gallery_dragging.png");
  h.ReleasePixel(target);

  h.Resize(height, width);
  h.Advance(0.3f);
  shoot("gallery_landscape.png");

  // The widgets, the list flung part way and a toggle on.
  gallery.ShowPage(1);
  h.Resize(width, height);
  h.Tap(&gallery.Widgets().Switch()->GetNode());
  h.Tap(gallery.Widgets().CountButton());
  h.Tap(gallery.Widgets().CountButton());
  const Vec2 list = h.NodePixel(&gallery.Widgets().List()->GetNode());
  h.PressPixel(list);
  for (int i = 1; i <= 6; ++i) {
    // At height 1920 each step is 76.8 pixels, so the sixth reaches 460.8, the same 0.24 of the
    // height used for the release.
    h.GetEngine().GetInput().PushPointerMove(list + Vec2{0, -height * 0.04f * i});
    h.Frame();
  }
  h.ReleasePixel(list + Vec2{0, -height * 0.24f});
  h.Tap(&gallery.Widgets().Field()->GetNode());
  h.TypeText("42");
  h.Advance(0.4f);
  shoot("gallery_widgets.png");
  h.Resize(height, width);
  h.Advance(0.3f);
  shoot("gallery_widgets_landscape.png");
  return written;
}

}  // namespace freecell::gallery
