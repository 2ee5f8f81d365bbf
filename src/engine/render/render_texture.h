// A texture that is drawn into. Its pixels live on the graphics device, which is started when it is first needed.
#pragma once

#include "engine/render/texture.h"

namespace lk {

class Camera;
class Material;

class RenderTexture : public Texture {
public:
    // Starts transparent.
    static Asset<RenderTexture> Create(int width, int height);
    using Texture::Texture;

    void Clear(Color color);
    // Blends `brush`, tinted, over `area`, which is in pixels from the top left.
    void Stamp(Texture& brush, Rect area, Color tint = {}, const Material* material = nullptr);
    // Replaces the picture with what the camera sees, stretched to fit.
    void Render(const Camera& camera);

    Pixels ReadPixels() const override;
    void Bind(float pixelsPerPoint) override;

private:
    void BindAsTarget();

    DeviceName mFramebuffer;
};

}  // namespace lk
