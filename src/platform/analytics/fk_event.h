// The names of the analytics events that the client knows by itself.
#pragma once

#include <string_view>

namespace lk::FKEvent {

inline constexpr std::string_view FK_EVENT_DAMN_IT = "$damnit";
inline constexpr std::string_view FK_EVENT_INSTALL = "$install";
inline constexpr std::string_view FK_EVENT_LOGIN = "$login";
inline constexpr std::string_view FK_EVENT_SESSION = "$session";
inline constexpr std::string_view FK_EVENT_LEVELSTART = "levelStart";
inline constexpr std::string_view FK_EVENT_LEVELEND = "levelEnd";
inline constexpr std::string_view FK_EVENT_BACKGROUND = "background";
inline constexpr std::string_view FK_EVENT_DEVICEINFO = "deviceinfo";
inline constexpr std::string_view FK_EVENT_GDPR = "gdpr";

}  // namespace lk::FKEvent
