// The ways into the developer tools: the option --dev, and the console's hidden tap sequence. No tool appears
// otherwise.
#pragma once

#include <string>
#include <vector>

namespace lk::DevTools {

// What --dev takes.
std::vector<std::string> Names();

// Call it once, just before the launch scene loads. `name` is one of Names, or empty in normal play.
void Install(const std::string& name);

}  // namespace lk::DevTools
