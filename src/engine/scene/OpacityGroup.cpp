/*
 * Walks from the node up to the root, stopping at the first blocking group; inactive or disabled
 * groups do not count.
 */
#include "engine/scene/OpacityGroup.h"

#include "engine/scene/Node.h"

namespace freecell::engine {

bool IsInteractableInTree(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent()) {
    const OpacityGroup* group = n->Get<OpacityGroup>();
    if (group && group->IsActiveAndEnabled() && !group->Interactable()) return false;
  }
  return true;
}

}  // namespace freecell::engine
