/*
 * Lets a texture be drawn into and read back. The texture storage and framebuffer are made on
 * first drawing, by BindAsTarget, which each drawing method calls before it paints. Until then,
 * reading and binding fall back to blank content.
 */
#include "engine/render/render_texture.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/device/frame_buffer.h"
#include "engine/render/device/gl.h"
#include "engine/render/device/offscreen_context.h"
#include "engine/render/device/painter.h"
#include "engine/render/quads.h"

namespace lk {

namespace {

constexpr Color kTransparent{0, 0, 0, 0};

Rect AreaOf(const Texture& texture) { return Rect::Between({0, 0}, {texture.Width(), texture.Height()}); }

}  // namespace

Asset<RenderTexture> RenderTexture::Create(int width, int height) {
    return std::make_shared<RenderTexture>(std::max(width, 1), std::max(height, 1));
}

void RenderTexture::Clear(Color color) {
    BindAsTarget();
    Painter(AreaOf(*this)).Clear(color);
}

void RenderTexture::Stamp(Texture& brush, Rect area, Color tint, const Material* material) {
    const Rect whole = AreaOf(*this);
    // `area` counts from the top, but the projection has y pointing up: in a height of 100, y 10
    // with height 20 becomes 70.
    area.y = whole.height - area.y - area.height;
    DrawList list(glm::ortho(0.0f, whole.width, 0.0f, whole.height));
    list.AddQuads({.texture = &brush, .material = material}, QuadOf(Mat4(1), area, {0, 0, 1, 1}, tint));
    BindAsTarget();
    Painter(whole).Paint(list);
}

void RenderTexture::Render(const Camera& camera) {
    constexpr int kSamples = 4;
    // Comes before the multisampled frame begins, because it creates `mFramebuffer`, the target of
    // the copy at the end, and binding it later would divert the painting from `frame`.
    BindAsTarget();
    FrameBuffer frame;
    frame.Begin({Width(), Height()}, kSamples);
    Painter painter(AreaOf(*this));
    painter.Clear(camera.background.value_or(kTransparent));
    painter.Paint(camera);
    frame.CopyTo(mFramebuffer, {});
}

Pixels RenderTexture::ReadPixels() const {
    // Nothing was drawn yet, so the answer needs no graphics context.
    if (!mFramebuffer) return Pixels::Filled(Width(), Height(), kTransparent);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer);
    return Gl::ReadPixels(Width(), Height());
}

void RenderTexture::Bind(float pixelsPerPoint) {
    static Texture blank(1, 1);
    mDeviceName ? glBindTexture(GL_TEXTURE_2D, mDeviceName) : blank.Bind(pixelsPerPoint);
}

void RenderTexture::BindAsTarget() {
    if (mFramebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    // The calls below need a current context, so this has to come first.
    OffscreenContext::Ensure();
    Allocate({Width(), Height()});
    mFramebuffer = Gl::Make<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mDeviceName, 0);
    // Clears once on creation, so that a first Stamp lands on transparency rather than on
    // undefined content.
    Painter(AreaOf(*this)).Clear(kTransparent);
}

}  // namespace lk
