#include "modules/promote/client/cached_picture.h"

#include <fstream>

#include "foundation/files/file_helper.h"
#include "modules/promote/client/promote_requests.h"

namespace lk::QVPromote {

namespace {

// Room for the notes that a JPEG may keep ahead of its size.
constexpr size_t kHeaderBytes = 128 << 10;

std::string HeaderOf(const std::string& path) {
    std::string header(kHeaderBytes, 0);
    header.resize(std::ifstream(path, std::ios::binary).read(header.data(), kHeaderBytes).gcount());
    return header;
}

std::optional<Pixels> DecodeFile(const std::string& path) {
    return Pixels::Decode(FileHelper::ReadBytes(path).value_or(""));
}

}  // namespace

Asset<Texture> CachedPicture::Load(const std::string& path) {
    if (const auto size = Pixels::Measure(HeaderOf(path))) return std::make_shared<CachedPicture>(*size, path);
    PromoteLog::LogError("cannot read the picture " + path);
    return nullptr;
}

CachedPicture::CachedPicture(glm::ivec2 size, const std::string& path)
    : Texture(size.x, size.y), mDecoding(Background::Run(std::bind_front(DecodeFile, path))) {
    name = std::to_string(InstanceId());
}

// The file may be damaged, or have been replaced since it was measured.
Pixels CachedPicture::ReadPixels() const {
    const std::optional<Pixels>& pixels = mDecoding.Result();
    return pixels && pixels->width == Width() && pixels->height == Height() ? *pixels : Texture::ReadPixels();
}

}  // namespace lk::QVPromote
