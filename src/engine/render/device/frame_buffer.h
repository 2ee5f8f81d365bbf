// Colour and depth to draw a picture into, with several samples a pixel if asked. With one sample the picture
// is opaque, and its outlines are smoothed afterwards: see Painter::marksOutlines.
#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/render/device/device_name.h"

namespace lk {

class FrameBuffer {
public:
    // Makes it the target, after making it anew if the size or the samples have changed.
    void Begin(glm::ivec2 size, int samples);
    // Binds the finished picture for reading. With one sample a pixel, the outlines that were marked are smoothed
    // within `outlines`, in pixels.
    void Resolve(std::span<const Rect> outlines);
    // Into a framebuffer of the same size, which stays bound; 0 is the window's.
    void CopyTo(unsigned framebuffer, std::span<const Rect> outlines);

private:
    DeviceName Attach(unsigned attachment, unsigned format, int samples) const;
    DeviceName AttachTexture() const;
    // From the picture as drawn into the bound draw framebuffer.
    void CopyInto(unsigned framebuffer, std::span<const Rect> outlines) const;
    void Blit() const;

    glm::ivec2 mSize{0};
    int mSamples = 0;
    DeviceName mDrawn, mColor, mDepth;
    DeviceName mResolved, mResolvedColor;
};

}  // namespace lk
