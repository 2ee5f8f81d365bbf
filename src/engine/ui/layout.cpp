/*
 * Rebuilds the enabled layouts of one node, in the order of its components.
 */
#include "engine/ui/layout.h"

namespace lk {

void Layout::RebuildOn(const Node& node) {
    for (Component* component : node.ComponentsView()) {
        auto* layout = dynamic_cast<Layout*>(component);
        if (layout && layout->IsEnabled()) layout->Rebuild();
    }
}

}  // namespace lk
