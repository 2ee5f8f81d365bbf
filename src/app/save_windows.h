// What the player is told in a window of the system's own, in their language, when the profile cannot be used. The
// texts live here and not in the package, which may be what could not be read.
#pragma once

#include <string_view>

#include "engine/storage/prefs.h"

namespace lk::SaveWindows {

// When the game cannot start on its profile. Only a player without a terminal needs the window.
void TellWhyItCannotStart(Prefs::FolderError::Cause cause, std::string_view language);

}  // namespace lk::SaveWindows
