// Reading the YAML sources.
#pragma once

#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include "bake/bake.h"

namespace lk::bake {

// Throws Mistake when it does not parse.
YAML::Node LoadYaml(const Bake& bake, const std::string& source);

// "source:line"
std::string PlaceOf(const YAML::Node& node, const std::string& source);

// The members of a mapping, after those that `<<` merges in. Keys that start with "_" at the top of a file only hold
// anchors; the caller drops them.
std::vector<std::pair<std::string, YAML::Node>> MembersOf(const YAML::Node& mapping);

// Quoted scalars stay texts. Plain ones become true, false, null or numbers where JSON would read them so.
Json ToJson(const YAML::Node& node);

}  // namespace lk::bake
