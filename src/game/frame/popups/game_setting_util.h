// Opens the settings module's panel with this game's links and the channel's rules.
#pragma once

#include <string>

namespace lk::GameSettingUtil {

// Does nothing while the panel exists.
void Show();
// The privacy policy of the channel in the current language, or of the maker's site; "" when there is neither.
std::string PrivacyUrl();

}  // namespace lk::GameSettingUtil
