#include "engine/render/texture.h"

#include <bit>
#include <stdexcept>

#include "engine/core/faults.h"
#include "engine/render/device/gl.h"

namespace lk {

namespace {

// Smaller copies would mix an atlas's neighbours.
constexpr int kMostMipLevels = 5;

int gLastId = 0;
std::int64_t gDeviceBytes = 0;

}  // namespace

Asset<Texture> Texture::Decode(const AssetFile& file) {
    const auto size = Pixels::Measure(file.Read());
    if (!size) throw std::runtime_error("not a picture");
    auto texture = std::make_shared<Texture>(size->x, size->y);
    texture->name = file.Name();
    texture->mFile = file;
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

Texture::Texture(int width, int height) : mId(++gLastId), mWidth(width), mHeight(height) {}

Texture::~Texture() { gDeviceBytes -= mDeviceBytes; }

void Texture::Update(int x, int y, const Pixels& pixels) {
    if (mPixels.rgba.empty()) mPixels = ReadPixels();
    mPixels.Paste(x, y, pixels);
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

void Texture::Bind() {
    if (mDeviceName) {
        glBindTexture(GL_TEXTURE_2D, mDeviceName);
        if (mStaleFrom < mStaleTo) UploadRows(mPixels, mStaleFrom, mStaleTo);
    } else {
        Allocate(!mChanges);
        UploadRows(ReadPixels(), 0, mHeight);
        if (!mChanges) glGenerateMipmap(GL_TEXTURE_2D);
    }
    mStaleFrom = mStaleTo = 0;
}

void Texture::Allocate(bool mipmaps) {
    const int levels = mipmaps ? std::min<int>(kMostMipLevels, std::bit_width<unsigned>(std::max(mWidth, mHeight))) : 1;
    // Mixing two levels would double a software renderer's work.
    const GLint shrinking = Gl::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    mDeviceName = Gl::Make<glGenTextures, glDeleteTextures>();
    glBindTexture(GL_TEXTURE_2D, mDeviceName);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, mWidth, mHeight);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? shrinking : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    gDeviceBytes -= std::exchange(mDeviceBytes, 0);
    for (int level = 0; level < levels; ++level) mDeviceBytes += (std::int64_t{4} * mWidth * mHeight) >> (2 * level);
    gDeviceBytes += mDeviceBytes;
}

// The device holds the bottom row first, and premultiplied, so that filtering leaves no fringes.
void Texture::UploadRows(const Pixels& pixels, int from, int to) const {
    const size_t stride = static_cast<size_t>(mWidth) * 4;
    std::vector<std::uint8_t> rows(stride * (to - from));
    std::uint8_t* out = rows.data();
    for (int row = to - 1; row >= from; --row) {
        const std::uint8_t* in = &pixels.rgba[row * stride];
        for (int x = 0; x < mWidth; ++x, in += 4, out += 4) {
            for (int channel = 0; channel < 3; ++channel) out[channel] = (in[channel] * in[3] + 127) / 255;
            out[3] = in[3];
        }
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, mHeight - to, mWidth, to - from, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

}  // namespace lk
