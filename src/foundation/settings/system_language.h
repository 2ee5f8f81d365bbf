// The languages that a device or a channel can report. Their names serve as folder names and table keys.
#pragma once

namespace lk {

enum class SystemLanguage { Chinese = 6, English = 10, Unknown = 42 };

}  // namespace lk
