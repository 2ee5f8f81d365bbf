// OpenGL ES 3 and a few conveniences. Only the renderer's own sources and the window include this.
#pragma once

#include <GLES3/gl3.h>

#include "engine/render/device/device_name.h"
#include "engine/render/texture.h"

namespace lk::Gl {

template <auto Generate, auto Delete>
DeviceName Make() {
    GLuint name = 0;
    Generate(1, &name);
    return {name, [](GLuint made) { Delete(1, &made); }};
}

// The current context draws with the processor.
bool IsSoftware();

// It is left bound.
DeviceName MakeTexture(glm::ivec2 size, int mipLevels, GLenum format);

// Of the framebuffer that is bound for reading.
Pixels ReadPixels(int width, int height);

}  // namespace lk::Gl
