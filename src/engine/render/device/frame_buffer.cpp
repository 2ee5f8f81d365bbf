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
        mResolved = MakeBoundFramebuffer();
        mResolvedColor = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, 1);
        mDrawn = MakeBoundFramebuffer();
        mColor = samples > 1 ? Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples) : AttachTexture();
        mDepth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, mDrawn);
}

void FrameBuffer::Resolve(bool smooth) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mDrawn);
    // Without outlines to smooth, a picture of one sample a pixel is read where it was drawn, which spares a software
    // renderer two passes over the whole of it.
    if (mSamples == 1 && !smooth) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mResolved);
    mSamples > 1 ? Blit() : SmoothOutlines(mColor, mSize);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mResolved);
}

void FrameBuffer::CopyTo(unsigned framebuffer, bool smooth) const {
    Resolve(smooth);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    Blit();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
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
