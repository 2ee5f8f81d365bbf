/*
 * Looks up the node to follow once, after the scroll view's own setup.
 */
#include "game/frame/input/custom_scroll_rect.h"

namespace lk {

LK_COMPONENT(CustomScrollRect);

void CustomScrollRect::OnCreate() {
    ScrollView::OnCreate();
    FollowScrollViewObjects = Node::FindActive("FollowScrollObjects");
}

}  // namespace lk
