// The texture of a cached picture file. It knows its size at once, while the file is decoded
// in the background.
#pragma once

#include "engine/os/background.h"
#include "engine/render/texture.h"

namespace lk::QVPromote {

class CachedPicture : public Texture {
public:
    // Null when the file does not begin as a picture. The texture has a name.
    static Asset<Texture> Load(const std::string& path);

    CachedPicture(glm::ivec2 size, const std::string& path);

    // Waits for the decoding.
    Pixels ReadPixels() const override;

private:
    Background::Job<std::optional<Pixels>> mDecoding;
};

}  // namespace lk::QVPromote
