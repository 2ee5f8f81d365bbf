// ZIP archives. Every error is thrown.
#pragma once

#include <string>
#include <vector>

struct zip;

namespace lk::ZipHelper {

// An archive that is being written, with Deflate at its best. Its entries are named by their path less `rootPath`, so
// each file must lie below it. Close finishes it; one that is dropped unclosed writes nothing.
class ZipStream {
public:
    ZipStream(const std::string& dest, std::string rootPath);
    ~ZipStream();
    ZipStream(const ZipStream&) = delete;
    ZipStream& operator=(const ZipStream&) = delete;

    void Close();

private:
    friend void CreateZipFiles(const std::vector<std::string>& filesArray, ZipStream& zipStream);
    void Add(const std::string& fileOrFolder);

    zip* mArchive;
    std::string mRootPath;
};

// Only files become entries; folders are descended into.
void CreateZip(const std::vector<std::string>& filesAndFolders, const std::string& parentPath, const std::string& dest);
// The folder itself is the root of the names.
void CreateZip(const std::string& folder, const std::string& dest);

// Adds every file below the folder to the open archive. A braced list of one path comes here too, and fails for a file:
// name the vector for the form below.
void CreateZipFiles(const std::string& sourceFilePath, ZipStream& zipStream);
// Adds each path: a folder as above, a file as one entry.
void CreateZipFiles(const std::vector<std::string>& filesArray, ZipStream& zipStream);

// Each entry lands at `destDirPath` followed by its name as plain text, so a folder is given with its closing "/".
// Entries whose names climb out or start at the top are skipped, and so is one that a link would take outside.
void UnzipFile(const std::string& archive, const std::string& destDirPath);

}  // namespace lk::ZipHelper
