// ZIP archives. Every error is thrown.
#pragma once

#include <string>
#include <vector>

namespace lk::ZipHelper {

// Only files become entries. They are named by their path less `parentPath`, so each file must lie below it.
void CreateZip(const std::vector<std::string>& filesAndFolders, const std::string& parentPath, const std::string& dest);
inline void CreateZip(const std::string& folder, const std::string& dest) { CreateZip({folder}, folder, dest); }

// Skips the entries that would land outside the folder.
void UnzipFile(const std::string& archive, const std::string& destFolder);

}  // namespace lk::ZipHelper
