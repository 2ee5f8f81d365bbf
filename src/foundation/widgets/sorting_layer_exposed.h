// Markers for sorting-layer settings. Neither does anything while the game runs.
#pragma once

#include "engine/scene/component.h"

namespace lk::VessaToolKit {

// Marks a stored setting as the name of a sorting layer, for the tools that show settings.
struct SortingLayerAttribute {};

// A component without members.
class SortingLayerExposed : public Component {};

}  // namespace lk::VessaToolKit
