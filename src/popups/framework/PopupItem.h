#pragma once
// The manager's records: a configured entry (how a type's popup is made,
// under which layer, how it leaves) and a made popup (type, layer, instance).

#include <functional>

#include "popups/framework/PopupType.h"

namespace freecell::engine {
class Node;
}

namespace freecell::popups {

class PopupBase;

// Makes a popup's node and component under the layer; null when it fails.
using PopupFactory = std::function<PopupBase*(engine::Node* layer)>;

struct PopupTemplate {
  PopupType popupType = PopupType::MessageBox;
  int IndexCanvas = 0;
  TypeAnim AnimDissapear = TypeAnim::FadeOut;
  PopupFactory Make;
};

struct PopupItem {
  PopupType popupType = PopupType::MessageBox;
  int IndexCanvas = 0;
  PopupBase* popupBase = nullptr;

  PopupItem() = default;
  PopupItem(PopupType type, PopupBase* popup) : popupType(type), popupBase(popup) {}
};

}  // namespace freecell::popups
