// The temporary file of one download. After a failure it ends with the time of the server's copy, as 32 decimal digits,
// so that the next attempt can go on where this one stopped.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace lk {

// Operations throw std::system_error when the file cannot be written.
class ContentDownload {
public:
    static constexpr size_t FILE_LAST_MODIFIED_SIZE = 32;
    static constexpr const char* TEMP_EXTENSION_NAME = ".download";
    // The most that one read of the answer takes.
    static constexpr size_t BUFFER_SIZE = 1024;

    enum class ContentStateEnum { Downloading, Canceling, Completed, Failed };

    explicit ContentDownload(std::string fileFullName);

    // The bytes kept from earlier attempts, and the time of the copy that they belong to, in 100 ns ticks since the
    // year 1, local time.
    std::int64_t lastTimeCompletedLength = 0;
    std::optional<std::int64_t> lastModified;
    // Cancel sets Canceling from another thread.
    std::atomic<ContentStateEnum> state = ContentStateEnum::Downloading;

    // False when neither opening nor making the temporary file worked: the first write then throws.
    bool IsOpen() const { return mFile != nullptr; }

    // Drops what lies beyond the kept bytes; or those too, when the server sends the whole file.
    void BeginWriting(bool fromStart);
    void Write(std::string_view bytes);

    // The three ways to end. Only the first touches the target.
    void Complete();
    void KeepForResume(std::int64_t serverTicks);
    void Discard();

private:
    void Open();
    void ReadLastModified();

    std::string mTarget, mTemporary;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> mFile{nullptr, std::fclose};
};

}  // namespace lk
