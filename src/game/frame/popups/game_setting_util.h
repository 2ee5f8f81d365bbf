// Opens the settings module's panel with this game's links and the channel's rules.
#pragma once

#include <string>

namespace lk::GameSettingUtil {

// Does nothing while the panel exists.
void Show();

}  // namespace lk::GameSettingUtil
