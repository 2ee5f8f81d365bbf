/*
 * Update only queues alpha values in memory; the next Bind sets up and clears the texture if it
 * has none yet, then sends them in the order they came.
 */
#include "engine/render/alpha_texture.h"

#include "engine/render/device/gl.h"

namespace lk {

namespace {

void Send(glm::ivec2 corner, glm::ivec2 size, const std::vector<std::uint8_t>& alphas) {
    // Rows are packed without padding; the default alignment of 4 would skew widths such as 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, alphas.data());
}

}  // namespace

void AlphaTexture::Update(int x, int y, const Pixels& pixels) {
    // Turns a y from the top into one from the bottom: in a height of 256, 20 rows at y 10 start
    // at 226.
    Patch& patch = mUnsent.emplace_back(Patch{{x, Height() - y - pixels.height}, {pixels.width, pixels.height}});
    for (int row = pixels.height - 1; row >= 0; --row) {
        for (int column = 0; column < pixels.width; ++column)
            patch.alphas.push_back(pixels.rgba[(row * pixels.width + column) * 4 + 3]);
    }
}

void AlphaTexture::Bind(float) {
    mDeviceName ? glBindTexture(GL_TEXTURE_2D, mDeviceName) : Start();
    for (const Patch& patch : std::exchange(mUnsent, {})) Send(patch.corner, patch.size, patch.alphas);
}

void AlphaTexture::Start() {
    Allocate({Width(), Height()}, 1, Channels::Alpha);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    const std::vector<std::uint8_t> blank(Width());
    for (int y = 0; y < Height(); ++y) Send({0, y}, {Width(), 1}, blank);
}

}  // namespace lk
