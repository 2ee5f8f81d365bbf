/*
 * Only the component macro, for a class without behaviour of its own.
 */
#include "foundation/widgets/vessa_game_launcher.h"

namespace lk {

LK_COMPONENT(VessaGameLauncher);

}  // namespace lk
