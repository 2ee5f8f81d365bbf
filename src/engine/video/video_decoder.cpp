#include "engine/video/video_decoder.h"

#include <dlfcn.h>

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/video/video_codec.h"

namespace lk {

namespace {

// From the programs' folder, in the build folder and once installed. A game's own library lies under lib/games/, out
// of the linker's search, so that a package need not refresh its cache.
constexpr const char* kLibrary = "/../lib/games/lantern-kitchen/video.so";
constexpr int kNoLibrary = -1;

// Loaded by the first call from any thread, and kept to the end of the process.
const VideoCodec::Library& Library() {
    static const VideoCodec::Library* const library = []() -> const VideoCodec::Library* {
        void* const handle = dlopen((Os::ExecutableFolder() + kLibrary).c_str(), RTLD_NOW | RTLD_LOCAL);
        const void* const entry = handle ? dlsym(handle, VideoCodec::kEntry) : nullptr;
        if (!entry) Log::Warning("Videos cannot be played: {}", dlerror());
        return static_cast<const VideoCodec::Library*>(entry);
    }();
    if (!library) throw VideoDecoder::VideoError(kNoLibrary, "loading the video library");
    return *library;
}

}  // namespace

std::string VideoDecoder::DecodeSound(const std::string& file) { return Library().decodeSound(file); }

VideoDecoder::VideoDecoder(const std::string& file) : mCodec(Library().open(file)) {}

VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::Seconds() const { return mCodec->Seconds(); }

std::optional<Pixels> VideoDecoder::PictureAt(double seconds) { return mCodec->PictureAt(seconds); }

}  // namespace lk
