#include "engine/render/texture.h"

#include <bit>
#include <future>
#include <set>
#include <stdexcept>

#include "engine/core/faults.h"
#include "engine/os/heap.h"
#include "engine/render/baked_png.h"
#include "engine/render/device/gl.h"
#include "engine/render/device/row_uploader.h"

namespace lk {

namespace {

// Smaller copies would mix an atlas's neighbours.
constexpr int kMostMipLevels = 5;
// The sides of an atlas are multiples of this.
constexpr int kMostShrink = 4;
// Going below this would save little, and small pictures are often stretched.
constexpr int kFewestShrunkTexels = 256 * 256;
// A background baked only a little finer than it is drawn keeps its detail: shrinking it would save little.
constexpr float kFewestShrink = 1.125f;
// Only a background that fills the screen is drawn at its own size alone; smaller ones, such as glows, grow too.
constexpr int kFewestTexelsOfAScreen = 1024 * 1024;
// Smaller pictures are decoded sooner than a thread is started for them.
constexpr int kFewestPreparedTexels = 256 * 256;
// What the prepared levels of one camera's pictures may take in memory at once, before the device has them.
constexpr std::int64_t kMostPreparedBytes = 12 << 20;

int gLastId = 0;
std::int64_t gDeviceBytes = 0;
// Never destroyed, since static textures may outlive it.
std::set<Texture*>& gBakedOnDevice = *new std::set<Texture*>;

std::int64_t LevelBytes(glm::ivec2 size, int levels) {
    std::int64_t bytes = 0;
    for (int level = 0; level < levels; ++level) bytes += std::int64_t{4} * (size.x >> level) * (size.y >> level);
    return bytes;
}

}  // namespace

struct Texture::Preparation {
    float shrink;
    int levels;
    // None when the picture is damaged.
    std::future<std::optional<std::vector<RowUploader::Image>>> images;
};

Asset<Texture> Texture::Decode(const AssetFile& file) {
    const std::string bytes = file.Read();
    const auto size = Pixels::Measure(bytes);
    if (!size) throw std::runtime_error("not a picture");
    auto texture = std::make_shared<Texture>(size->x, size->y);
    texture->name = file.Name();
    texture->mFile = file;
    texture->mDensity = BakedPng::DensityOf(bytes);
    return texture;
}

Asset<Texture> Texture::FromPixels(Pixels pixels, std::string name) {
    auto texture = std::make_shared<Texture>(pixels.width, pixels.height);
    texture->name = std::move(name);
    texture->mPixels = std::move(pixels);
    return texture;
}

Asset<Texture> Texture::White() {
    static const Asset<Texture> white = FromPixels(Pixels::Filled(1, 1, {}), "white");
    return white;
}

std::int64_t Texture::DeviceBytes() { return gDeviceBytes; }

void Texture::EvictBaked() {
    for (Texture* texture : std::exchange(gBakedOnDevice, {})) {
        texture->mDeviceName = {};
        gDeviceBytes -= std::exchange(texture->mDeviceBytes, 0);
    }
}

Texture::Texture(int width, int height) : mId(++gLastId), mWidth(width), mHeight(height) {}

void Texture::PrepareAhead(std::span<Texture* const> textures, float pixelsPerPoint, bool bindsFirstNow) {
    std::int64_t budget = kMostPreparedBytes;
    // The first is decoded here as it is bound, a row at a time, while the others are prepared; unless it is being
    // prepared already, when the others need not wait for it.
    const Texture* first = nullptr;
    for (Texture* texture : textures) {
        if (!texture || !texture->mDensity || texture == first) continue;
        const float shrink = texture->ShrinkFor(pixelsPerPoint);
        const int levels = texture->LevelsFor(shrink);
        const glm::ivec2 size(texture->mWidth, texture->mHeight);
        if (!texture->NeedsUpload(shrink) || size.x * size.y < kFewestPreparedTexels) continue;
        if (bindsFirstNow && !first) {
            first = texture;
            continue;
        }
        if (texture->mPreparation) continue;
        const std::int64_t bytes = LevelBytes(RowUploader::SizeFor(size, shrink), levels);
        if (bytes > budget) continue;
        budget -= bytes;
        // Its memory is taken here, since what a thread frees is kept for that thread.
        auto decode = [png = texture->mFile->Read(), size,
                       uploader = RowUploader::IntoMemory(size, shrink, levels)]() mutable {
            try {
                BakedPng::ReadRows(png, size.x, size.y, [&](const std::uint8_t* row) { uploader.Add(row); });
            } catch (const std::runtime_error&) {
                return std::optional<std::vector<RowUploader::Image>>();
            }
            return std::optional(uploader.TakeLevels());
        };
        texture->mPreparation.reset(new Preparation{shrink, levels, std::async(std::launch::async, std::move(decode))});
    }
}

Texture::~Texture() {
    gDeviceBytes -= mDeviceBytes;
    gBakedOnDevice.erase(this);
}

void Texture::Update(int x, int y, const Pixels& pixels) {
    if (mPixels.rgba.empty()) mPixels = ReadPixels();
    mPixels.Paste(x, y, pixels);
    mDensity.reset();
    mPreparation.reset();
    if (!std::exchange(mChanges, true)) mDeviceName = {};

    const int from = std::clamp(y, 0, mHeight), to = std::clamp(y + pixels.height, 0, mHeight);
    mStaleFrom = mStaleFrom < mStaleTo ? std::min(mStaleFrom, from) : from;
    mStaleTo = std::max(mStaleTo, to);
}

Pixels Texture::ReadPixels() const {
    if (!mPixels.rgba.empty()) return mPixels;
    if (mFile) {
        std::optional<Pixels> decoded;
        Faults::Guard([&] { decoded = Pixels::Decode(mFile->Read()); });
        if (decoded && decoded->width == mWidth && decoded->height == mHeight) return std::move(*decoded);
        Faults::Report("damaged picture: " + mFile->Key());
    }
    return Pixels::Filled(mWidth, mHeight, {0, 0, 0, 0});
}

void Texture::Bind(float pixelsPerPoint) {
    if (const float shrink = ShrinkFor(pixelsPerPoint); NeedsUpload(shrink)) {
        Upload(shrink);
    } else {
        glBindTexture(GL_TEXTURE_2D, mDeviceName);
        if (mStaleFrom < mStaleTo) UploadRows(mPixels, mStaleFrom, mStaleTo);
    }
    mStaleFrom = mStaleTo = 0;
}

float Texture::ShrinkFor(float pixelsPerPoint) const {
    if (!mDensity) return 1;
    const auto leavesEnough = [&](float shrink) {
        const glm::ivec2 size = RowUploader::SizeFor({mWidth, mHeight}, shrink);
        return size.x * size.y >= kFewestShrunkTexels;
    };
    // A background of the screen is drawn at its own size, so it may reach the device at the size it is drawn, a
    // texel a pixel; other pictures halve, so that their mipmaps and an atlas's sides stay whole.
    if (!HasMips() && mWidth * mHeight >= kFewestTexelsOfAScreen && pixelsPerPoint > 0) {
        const float shrink = std::min(static_cast<float>(kMostShrink), *mDensity / pixelsPerPoint);
        if (shrink >= kFewestShrink && leavesEnough(shrink)) return shrink;
    }
    int shrink = kMostShrink;
    while (shrink > 1 && !(*mDensity >= pixelsPerPoint * static_cast<float>(shrink) && leavesEnough(shrink))) {
        shrink /= 2;
    }
    return static_cast<float>(shrink);
}

bool Texture::HasMips() const {
    // What is baked coarser than the screen is a background, which is never drawn smaller than it is.
    return !mChanges && mDensity.value_or(1) >= 1;
}

int Texture::LevelsFor(float shrink) const {
    if (!HasMips()) return 1;
    const int longerSide = std::min(std::max(mWidth, mHeight), 1 << (kMostMipLevels - 1));
    return std::bit_width<unsigned>(longerSide / static_cast<int>(shrink));
}

void Texture::Upload(float shrink) {
    mShrink = shrink;
    const glm::ivec2 size(mWidth, mHeight);
    const int levels = LevelsFor(shrink);
    Allocate(RowUploader::SizeFor(size, shrink), levels);
    if (mDensity) {
        gBakedOnDevice.insert(this);
        if (UploadPrepared(shrink, levels)) return;
        RowUploader uploader(size, shrink, levels);
        try {
            BakedPng::ReadRows(mFile->Read(), mWidth, mHeight, [&](const std::uint8_t* row) { uploader.Add(row); });
        } catch (const std::runtime_error&) {
            Faults::Report("damaged picture: " + mFile->Key());
        }
    } else {
        UploadRows(ReadPixels(), 0, mHeight, levels);
    }
}

bool Texture::UploadPrepared(float shrink, int levels) {
    const std::unique_ptr<Preparation> preparation = std::move(mPreparation);
    if (!preparation || preparation->shrink != shrink || preparation->levels != levels) return false;
    if (const auto images = preparation->images.get()) {
        RowUploader::Send(*images);
    } else {
        Faults::Report("damaged picture: " + mFile->Key());
    }
    // The smaller levels lay among the heap's small blocks, and their pages would stay taken through the rest of the
    // frame, while the device takes the frame's other pictures.
    Heap::GiveBackFreePages();
    return true;
}

void Texture::UploadRows(const Pixels& pixels, int from, int to, int levels) const {
    RowUploader uploader({mWidth, mHeight}, 1, levels, from);
    for (int row = from; row < to; ++row) uploader.Add(&pixels.rgba[static_cast<size_t>(row) * mWidth * 4]);
}

void Texture::Allocate(glm::ivec2 size, int mipLevels, Channels channels) {
    mDeviceName = Gl::MakeTexture(size, mipLevels, channels == Channels::Rgba ? GL_RGBA8 : GL_R8);
    gDeviceBytes -= std::exchange(mDeviceBytes, 0);
    const std::int64_t fullBytes = static_cast<std::int64_t>(channels) * size.x * size.y;
    for (int level = 0; level < mipLevels; ++level) mDeviceBytes += fullBytes >> (2 * level);
    gDeviceBytes += mDeviceBytes;
}

}  // namespace lk
