// The commands that the console starts with.
#pragma once

#include "devtools/console/command_tree.h"

namespace lk::ConsoleCommands {

std::vector<CommandAttribute> BuiltIn();

}  // namespace lk::ConsoleCommands
