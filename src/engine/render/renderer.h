// Draws what the cameras see, with OpenGL ES 3. Drawing changes nothing that the game's logic depends on.
#pragma once

#include <cstdint>

#include "engine/render/texture.h"

namespace lk::Renderer {

struct Stats {
    int drawCalls = 0;
    int triangles = 0;
    std::int64_t textureBytes = 0;
};

// Tiled around the game's screen where the window has another shape.
void SetBackdrop(Asset<Texture> pattern);
// Samples a pixel, for smooth edges; 4 at first. With 1, only outlines are smoothed.
void SetSamples(int samples);

// Where the game's screen lies in a window of that size, in its pixels. It is centred, so either corner may be the
// origin.
Rect Viewport(int pixelWidth, int pixelHeight);

// Into the window of the current context, which needs no depth buffer and no multisampling of its own.
void DrawFrame(int pixelWidth, int pixelHeight);
// The same picture in memory; without a current context, an OffscreenContext is made and kept. A transparent one has
// neither the backdrop nor the cameras' backgrounds.
Pixels Capture(int pixelWidth, int pixelHeight, bool transparent = false);

// Waits until the device has drawn all that it was given.
void Finish();

// Of the last picture.
Stats LastStats();

}  // namespace lk::Renderer
