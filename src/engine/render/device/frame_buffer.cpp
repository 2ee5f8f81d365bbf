#include "engine/render/device/frame_buffer.h"

#include "engine/render/device/gl.h"
#include "engine/render/device/outline_smoothing.h"

namespace lk {

namespace {

DeviceName MakeBoundFramebuffer() {
    DeviceName framebuffer = Gl::Make<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

}  // namespace

void FrameBuffer::Begin(glm::ivec2 size, int samples) {
    if (size != mSize || samples != mSamples) {
        *this = {};
        mSize = size;
        mSamples = samples;
        mDrawn = MakeBoundFramebuffer();
        mColor = samples > 1 ? Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples) : AttachTexture();
        mDepth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, mDrawn);
}

void FrameBuffer::Resolve(std::span<const Rect> outlines) {
    // Without outlines to smooth, a picture of one sample a pixel is read where it was drawn, which spares a software
    // renderer a pass over the whole of it.
    if (mSamples == 1 && outlines.empty()) return glBindFramebuffer(GL_READ_FRAMEBUFFER, mDrawn);
    // Made when first needed, since a picture of one sample a pixel goes to the window without it.
    if (!mResolved) {
        mResolved = MakeBoundFramebuffer();
        mResolvedColor = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, 1);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mDrawn);
    CopyInto(mResolved, outlines);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mResolved);
}

void FrameBuffer::CopyTo(unsigned framebuffer, std::span<const Rect> outlines) {
    // Samples are merged into a framebuffer of the same format alone, and copied on from there.
    if (mSamples > 1) {
        Resolve({});
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, mDrawn);
    }
    CopyInto(framebuffer, outlines);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void FrameBuffer::CopyInto(unsigned framebuffer, std::span<const Rect> outlines) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    mSamples == 1 && !outlines.empty() ? SmoothOutlines(mColor, mSize, outlines) : Blit();
}

DeviceName FrameBuffer::Attach(unsigned attachment, unsigned format, int samples) const {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    DeviceName buffer = Gl::Make<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, most) : 0, format, mSize.x,
                                     mSize.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

DeviceName FrameBuffer::AttachTexture() const {
    DeviceName texture = Gl::MakeTexture(mSize, 1, GL_RGBA8);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return texture;
}

void FrameBuffer::Blit() const {
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, mSize.x, mSize.y, 0, 0, mSize.x, mSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace lk
