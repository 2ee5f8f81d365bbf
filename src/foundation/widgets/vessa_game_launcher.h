// A component that scenes of an app hosting the game may carry. It does nothing.
#pragma once

#include "engine/scene/component.h"

namespace lk {

class VessaGameLauncher : public Component {};

}  // namespace lk
