/*
 * Collects a download in a temporary file beside its target. The constructor opens that file and
 * reads what an earlier attempt left; BeginWriting must then cut off the old trailer before the
 * first Write, and one of the three endings closes the file.
 */
#include "foundation/download/content_download.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace lk {

namespace fs = std::filesystem;

ContentDownload::ContentDownload(std::string fileFullName)
    : mTarget(std::move(fileFullName)), mTemporary(mTarget + TEMP_EXTENSION_NAME) {
    // After a second failure there is no file, and the first write fails.
    for (int attempt = 0; attempt < 2 && !mFile; ++attempt) {
        try {
            Open();
        } catch (const std::system_error& error) {
            Log::Error("WebRequestDownload - OpenFile:{}\n{}", error.what(), mTemporary);
            Discard();
        }
    }
}

void ContentDownload::Open() {
    fs::create_directories(fs::path(mTarget).parent_path());
    const bool isOld = fs::exists(mTemporary);
    Log::Info("WebRequestDownload - OpenFile - {}\n{}", isOld ? "read old file" : "create new file", mTemporary);
    // Append mode creates a missing file, keeps the bytes of an old one, and puts each write at
    // the current end, wherever the reading left off.
    mFile.reset(std::fopen(mTemporary.c_str(), "a+b"));
    if (!mFile) throw std::system_error(errno, std::generic_category());
    ReadLastModified();
}

void ContentDownload::ReadLastModified() {
    // A file of 5032 bytes holds 5000 of data and the trailer. One of 10 bytes wraps round in the
    // unsigned subtraction and becomes -22 in the cast, so a file too short for a trailer counts
    // as having nothing kept.
    const auto kept = static_cast<std::int64_t>(fs::file_size(mTemporary) - FILE_LAST_MODIFIED_SIZE);
    if (kept <= 0) return;
    std::string trailer(FILE_LAST_MODIFIED_SIZE, '\0');
    std::fseek(mFile.get(), kept, SEEK_SET);
    trailer.resize(std::fread(trailer.data(), 1, trailer.size(), mFile.get()));
    lastModified = Strings::ParseInt64(trailer);
    if (lastModified && *lastModified >= 0) {
        lastTimeCompletedLength = kept;
    } else {
        lastModified.reset();
        Log::Info("WebRequestDownload - ReadLastModified: not a time");
    }
}

void ContentDownload::BeginWriting(bool fromStart) {
    if (!mFile) return;
    if (fromStart) lastTimeCompletedLength = 0;
    // With the trailer gone, new bytes join the old ones directly: 5032 bytes become 5000, or 0
    // for a fresh start.
    fs::resize_file(mTemporary, lastTimeCompletedLength);
    std::fseek(mFile.get(), 0, SEEK_END);
}

void ContentDownload::Write(std::string_view bytes) {
    if (!mFile) throw std::system_error(std::make_error_code(std::errc::bad_file_descriptor));
    if (std::fwrite(bytes.data(), 1, bytes.size(), mFile.get()) != bytes.size() || std::fflush(mFile.get()) != 0) {
        throw std::system_error(errno, std::generic_category());
    }
}

void ContentDownload::Complete() {
    state = ContentStateEnum::Completed;
    mFile.reset();
    fs::rename(mTemporary, mTarget);
}

void ContentDownload::KeepForResume(std::int64_t serverTicks) {
    state = ContentStateEnum::Failed;
    // Zeros pad the number to the fixed width that ReadLastModified counts back from the end.
    Write(fmt::format("{:0{}}", serverTicks, FILE_LAST_MODIFIED_SIZE));
    mFile.reset();
}

void ContentDownload::Discard() {
    state = ContentStateEnum::Failed;
    mFile.reset();
    std::error_code ignored;
    fs::remove(mTemporary, ignored);
}

}  // namespace lk
