#pragma once
// What the widget kit draws with: a picture and its tint for each part, and
// the text colours. A part without a picture is painted as a plain
// rectangle in its colour, so the kit also works with no content loaded
// (logic tests, tools); GameSkin() gives the game's pictures.

#include "base/Color.h"
#include "engine/scene/ImageView.h"
#include "engine/render/Sprite.h"

namespace freecell::engine {
class Node;
}

namespace freecell::ui {

// A picture and its tint; with no picture, the colour is the paint.
struct Look {
  engine::SpritePtr Sprite;
  freecell::Color Color = freecell::Color::White();
};

struct Skin {
  Look Panel{nullptr, {250, 246, 236, 255}};
  Look ButtonPrimary{nullptr, {58, 170, 92, 255}};
  Look ButtonSecondary{nullptr, {62, 126, 204, 255}};
  Look TabSelected{nullptr, {246, 176, 48, 255}};
  Look TabUnselected{nullptr, {88, 102, 130, 255}};
  Look DotSelected{nullptr, {246, 176, 48, 255}};
  Look DotUnselected{nullptr, {154, 163, 181, 220}};
  Look BarTrack{nullptr, {38, 46, 64, 255}};
  Look BarFill{nullptr, {246, 186, 60, 255}};
  Look ToggleKnob{nullptr, {240, 242, 246, 255}};
  Look Badge{nullptr, {214, 52, 62, 255}};
  Look Field{nullptr, {255, 255, 255, 255}};
  Look Dim{nullptr, {0, 0, 0, 150}};
  // The darkening laid over a held button (its own picture, tinted).
  Color PressedShade{0, 0, 0, 70};

  Color Ink{60, 40, 20, 255};          // text on panels
  Color ButtonInk{255, 255, 255, 255};  // captions on buttons
  Color TabInkSelected{255, 255, 255, 255};
  Color TabInkUnselected{201, 210, 227, 255};
  Color FieldInk{40, 44, 56, 255};
  Color Caret{40, 120, 220, 255};
  // Layout units per picture pixel at a sliced picture's borders.
  float SliceScale = 0.5f;
};

// Puts the look on a node: a sliced picture (panels, buttons, bars) or a
// plain one (dots, knobs, icons).
engine::ImageView& AddPicture(engine::Node& node, const Look& look, bool sliced);
// Scales a sliced pill's borders so its round ends span `height` exactly.
void FitSliceToHeight(engine::ImageView& image, float height);

}  // namespace freecell::ui
