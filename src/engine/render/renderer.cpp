#include "engine/render/renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/faults.h"
#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/render/device/frame_buffer.h"
#include "engine/render/device/gl.h"
#include "engine/render/device/offscreen_context.h"
#include "engine/render/device/painter.h"
#include "engine/render/draw_order.h"
#include "engine/render/quads.h"

namespace lk::Renderer {

namespace {

// Where no camera draws.
constexpr Color kBlank{0.35f, 0.21f, 0.14f};
constexpr int kSamples = 4;

Asset<Texture> gBackdrop;
int gSamples = kSamples;
Stats gStats;
FrameBuffer gFrame;
// Where the last picture has outlines to smooth, in pixels.
std::vector<Rect> gOutlines;
// Whether the last picture was drawn straight into the window.
bool gIsInWindow = false;

void Count(const Painter& painter) {
    gStats.drawCalls += painter.DrawCalls();
    gStats.triangles += painter.Triangles();
    gStats.textureBytes = Texture::DeviceBytes();
}

// A texel of the pattern is as large as a point of the screen.
void DrawBackdrop(const Rect& window, const Rect& viewport) {
    Painter painter(window);
    painter.Clear(kBlank);
    if (!gBackdrop) return;

    const Vec2 texels(gBackdrop->Width(), gBackdrop->Height());
    constexpr float kSmallestTile = 32;
    const Vec2 tile = glm::max(glm::round(texels * viewport.height / Screen::Size().y), kSmallestTile);
    DrawList list(glm::ortho(0.0f, window.width, 0.0f, window.height));
    for (float y = 0; y < window.height; y += tile.y) {
        for (float x = 0; x < window.width; x += tile.x) {
            const Rect area{x, y, tile.x, tile.y};
            if (area.Intersection(window).Intersection(viewport) == area.Intersection(window)) continue;
            list.AddQuads({.texture = gBackdrop.get()}, QuadOf(Mat4(1), area));
        }
    }
    painter.Paint(list);
    Count(painter);
}

// Flat things that ignore depth look the same drawn straight into the window, which has no depth of its own.
bool IsFlat(const DrawList& list) {
    return std::ranges::all_of(list.Commands(), [](const DrawList::Command& command) {
        const auto* batch = std::get_if<DrawList::Batch>(&command);
        return batch && !batch->style.depthTest;
    });
}

// A picture of one sample a pixel without outlines needs no copy to reach the window, so it is drawn there, which also
// spares a software renderer the shaders of that copy. Anything else is drawn into the frame buffer.
void DrawPicture(glm::ivec2 size, bool transparent, bool forWindow) {
    gStats = {};
    const int samples = transparent ? kSamples : gSamples;
    const Rect window = Rect::Between({0, 0}, size), viewport = Viewport(size.x, size.y);
    const std::vector<Ref<Camera>> cameras = Camera::All();
    std::vector<DrawList> lists;
    lists.reserve(cameras.size());
    for (const Ref<Camera> camera : cameras) lists.push_back(ListWhatIsSeen(*camera, viewport.height));

    gIsInWindow = forWindow && samples == 1 && std::ranges::all_of(lists, IsFlat);
    if (gIsInWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        gFrame.Begin(size, samples);
    }
    if (transparent) {
        Painter(window).Clear({0, 0, 0, 0});
    } else if (viewport != window) {
        DrawBackdrop(window, viewport);
    }

    Painter painter(viewport, viewport.height / Screen::Size().y);
    painter.marksOutlines = samples == 1;
    if (!transparent && (cameras.empty() || !cameras.front()->background)) painter.Clear(kBlank);
    for (size_t i = 0; i < cameras.size(); ++i) {
        if (cameras[i]->background && !transparent) painter.Clear(cameras[i]->background->WithAlpha(1));
        painter.Paint(*cameras[i], lists[i]);
    }
    Count(painter);
    gOutlines.assign(painter.MarkedOutlines().begin(), painter.MarkedOutlines().end());
    // Smoothing them is one more.
    if (!gOutlines.empty()) ++gStats.drawCalls;
}

}  // namespace

void SetBackdrop(Asset<Texture> pattern) { gBackdrop = std::move(pattern); }

void SetSamples(int samples) { gSamples = samples; }

Rect Viewport(int pixelWidth, int pixelHeight) { return Screen::FrameIn(Vec2(pixelWidth, pixelHeight)); }

void DrawFrame(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    DrawPicture({pixelWidth, pixelHeight}, false, true);
    if (!gIsInWindow) gFrame.CopyTo(0, gOutlines);
}

Pixels Capture(int pixelWidth, int pixelHeight, bool transparent) {
    OffscreenContext::Ensure();
    DrawPicture({pixelWidth, pixelHeight}, transparent, false);
    gFrame.Resolve(gOutlines);
    return Gl::ReadPixels(pixelWidth, pixelHeight);
}

void Finish() { glFinish(); }

Stats LastStats() { return gStats; }

}  // namespace lk::Renderer
