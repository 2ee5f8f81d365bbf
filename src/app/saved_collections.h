// The saved collections that the tables say the whole of: the cards and the achievements. One cut short, although it
// reads, has lost records, which its last good copy may still hold.
#pragma once

#include <optional>
#include <string_view>

#include "engine/storage/prefs.h"

namespace lk {

// The save's mending hook: the collection under `key` with the records that it lacks and `copy` holds, or none.
std::optional<Prefs::Value> CompletedFromGoodCopy(std::string_view key, const Prefs::Value& saved,
                                                  const Prefs::Value& copy);

}  // namespace lk
