/*
 * Scales the node at creation and at start; without a canvas it does nothing.
 */
#include "foundation/widgets/game_view_layer_scalar.h"

namespace lk {

LK_COMPONENT(GameViewLayerScalar);

void GameViewLayerScalar::FollowCanvas() {
    if (referenceCanvas) node->SetLocalScale(referenceCanvas->node->LocalScale() * 100.0f);
}

}  // namespace lk
