/*
 * Only the component macro, for a class without behaviour of its own.
 */
#include "foundation/widgets/sorting_layer_exposed.h"

namespace lk::VessaToolKit {

LK_COMPONENT(SortingLayerExposed);

}  // namespace lk::VessaToolKit
