// Files below a root folder, named by text that comes from outside. Nothing here reads or writes beyond the root.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lk::ServedFiles {

// The real path of a regular file. None when it is missing or, once its links are resolved, lies outside the root.
std::optional<std::string> Find(const std::string& root, const std::string& relative);
// The relative paths of all that Find would answer, sorted.
std::vector<std::string> List(const std::string& root);
// Replaces the file whole or not at all, and makes missing folders. Throws on a failure and on a path that leads out.
void Write(const std::string& root, const std::string& relative, std::string_view bytes);
// As Write, with a file that lies on the root's disk already, which is moved there.
void Adopt(const std::string& root, const std::string& relative, const std::string& file);

bool HasControlCharacter(std::string_view text);
// One step of a path, naming a file of the folder itself. A NUL would cut the name short, so it is refused too.
bool IsPlainName(std::string_view name);

}  // namespace lk::ServedFiles
