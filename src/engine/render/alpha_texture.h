// A white texture that keeps only its alpha, and that only on the device: a page of glyphs, at an eighth of the memory.
#pragma once

#include "engine/render/texture.h"

namespace lk {

class AlphaTexture : public Texture {
public:
    using Texture::Texture;

    // The part must lie inside.
    void Update(int x, int y, const Pixels& pixels) override;
    void Bind(float pixelsPerPoint) override;

private:
    struct Patch {
        // From the lower left, as is the order of the rows.
        glm::ivec2 corner, size;
        std::vector<std::uint8_t> alphas;
    };

    void Start();

    std::vector<Patch> mUnsent;
};

}  // namespace lk
