#pragma once
// Widgets on the headless harness with the kit's plain skin, and a record
// of the click sounds asked for.

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Headless.h"
#include "engine/scene/Node.h"
#include "engine/scene/XButton.h"
#include "ui/Skin.h"

namespace freecell::ui::testing {

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    engine::XButton::SetClickSoundPlayer([this](int type) { sounds.push_back(type); });
    h.Frame();
  }
  ~UiTest() override { engine::XButton::SetClickSoundPlayer({}); }

  engine::Node* Canvas() { return h.Canvas(); }

  engine::HeadlessHarness h;
  Skin skin;
  std::vector<int> sounds;
};

}  // namespace freecell::ui::testing
