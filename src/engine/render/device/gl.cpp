/*
 * Creates textures and reads pictures back from the device, turning them from OpenGL's layout into
 * that of Pixels; a context must be current for both.
 */
#include "engine/render/device/gl.h"

#include "engine/core/strings.h"

namespace lk::Gl {

bool IsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (Strings::Contains(name, "llvmpipe") || Strings::Contains(name, "softpipe"));
}

DeviceName MakeTexture(glm::ivec2 size, int mipLevels, GLenum format) {
    // Mixing two levels would double a software renderer's work.
    const GLint shrinking = IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    DeviceName texture = Make<glGenTextures, glDeleteTextures>();
    glBindTexture(GL_TEXTURE_2D, texture);
    // Fixes the size and the number of levels for good; the texels are undefined until they are
    // written.
    glTexStorage2D(GL_TEXTURE_2D, mipLevels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipLevels > 1 ? shrinking : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Pixels ReadPixels(int width, int height) {
    const size_t stride = static_cast<size_t>(width) * 4;
    Pixels pixels{width, height, std::vector<std::uint8_t>(stride * height)};
    std::uint8_t* const data = pixels.rgba.data();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, data);
    // OpenGL gives the bottom row first. Swapping the outer rows inward leaves the middle one of
    // an odd height in place.
    for (int row = 0; row < height / 2; ++row) {
        std::swap_ranges(data + row * stride, data + (row + 1) * stride, data + (height - 1 - row) * stride);
    }
    for (std::uint8_t* texel = data; texel != data + pixels.rgba.size(); texel += 4) {
        const int alpha = texel[3];
        if (alpha == 0 || alpha == 255) continue;
        // Divides out the alpha that the colours were multiplied by, rounding to the nearest: 64
        // at alpha 128 becomes (16320 + 64) / 128 = 128. The cap holds colours that exceed their
        // alpha.
        for (int channel = 0; channel < 3; ++channel)
            texel[channel] = std::min(255, (texel[channel] * 255 + alpha / 2) / alpha);
    }
    return pixels;
}

}  // namespace lk::Gl
