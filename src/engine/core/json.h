// JSON that keeps its members in order. Only declared here: sources that look inside include <nlohmann/json.hpp>.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace lk {

using Json = nlohmann::ordered_json;

}  // namespace lk
