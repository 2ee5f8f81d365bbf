// Pictures in memory and on the graphics device.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/device/device_name.h"
#include "engine/resource/resources.h"

namespace lk {

// Straight-alpha RGBA, the top row first.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // PNG or JPEG; none for anything else, and for pictures larger than a texture can be.
    static std::optional<Pixels> Decode(std::string_view bytes);
    // Its width and height, from the header alone.
    static std::optional<glm::ivec2> Measure(std::string_view bytes);
    static Pixels Filled(int width, int height, Color color);
    std::string EncodePng() const;

    // (x, y) counts from the top left.
    Color At(int x, int y) const;
    // Replaces the area at (x, y), as far as it lies inside.
    void Paste(int x, int y, const Pixels& part);
    // What lies outside is transparent.
    Pixels Crop(int x, int y, int cropWidth, int cropHeight) const;
};

// Its pixels are decoded and sent to the device when it is first drawn, so logic alone never pays for them.
// Texture coordinates count from the lower left.
class Texture {
public:
    static constexpr std::string_view kExtension = ".png";
    static Asset<Texture> Decode(const AssetFile& file);
    static Asset<Texture> FromPixels(Pixels pixels, std::string name = "");
    static Asset<Texture> White();
    // What all textures take on the device now.
    static std::int64_t DeviceBytes();
    // Takes every baked picture off the device, whoever still holds it. It goes back when it is next drawn.
    static void EvictBaked();

    Texture(int width, int height);
    Texture(const Texture&) = delete;
    virtual ~Texture();

    std::string name;

    int InstanceId() const { return mId; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    // Replaces a part, as for a glyph atlas or a video; (x, y) counts from the top left, as Pixels do.
    virtual void Update(int x, int y, const Pixels& pixels);
    virtual Pixels ReadPixels() const;

    // For the renderer, before it binds them: those baked pictures that are about to reach the device are decoded side
    // by side on other threads, so that binding each only hands its levels over. Within a budget of memory; the rest
    // are decoded as they are bound, and so is the first when the caller is about to bind it.
    static void PrepareAhead(std::span<Texture* const> textures, float pixelsPerPoint, bool bindsFirstNow = true);

    // For the renderer: binds it to the active texture unit. Where a point of the screen is drawn as half a pixel or
    // less, the device is spared the detail of a baked picture that could not be seen; a background of the screen
    // gets a texel a pixel.
    virtual void Bind(float pixelsPerPoint);

protected:
    // Its value is the bytes of a texel.
    enum class Channels { Alpha = 1, Rgba = 4 };

    // Makes and binds its storage on the device.
    void Allocate(glm::ivec2 size, int mipLevels = 1, Channels channels = Channels::Rgba);

    DeviceName mDeviceName;

private:
    struct Preparation;

    float ShrinkFor(float pixelsPerPoint) const;
    bool HasMips() const;
    int LevelsFor(float shrink) const;
    bool NeedsUpload(float shrink) const { return !mDeviceName || shrink < mShrink; }
    void Upload(float shrink);
    // False when nothing was prepared for that shrink.
    bool UploadPrepared(float shrink, int levels);
    void UploadRows(const Pixels& pixels, int from, int to, int levels = 1) const;

    int mId;
    int mWidth, mHeight;
    // One of the two holds the picture.
    std::optional<AssetFile> mFile;
    Pixels mPixels;
    // Pixels to a point of the screen; only a baked picture knows it.
    std::optional<float> mDensity;
    // The device's copy is so many times smaller each way.
    float mShrink = 1;
    // The rows that the device has not seen yet, from the top.
    int mStaleFrom = 0, mStaleTo = 0;
    // One that changes goes without mipmaps, which would have to be made anew each time.
    bool mChanges = false;
    std::int64_t mDeviceBytes = 0;
    // Its decoding on another thread, until it is bound.
    std::unique_ptr<Preparation> mPreparation;
};

}  // namespace lk
