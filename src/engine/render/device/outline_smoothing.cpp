#include "engine/render/device/outline_smoothing.h"

#include "engine/render/device/gl.h"
#include "engine/render/device/painter.h"
#include "engine/render/quads.h"

namespace lk {

namespace {

// Beside an outline, a pixel becomes the mean of two points a little way along the edge that runs through it.
constexpr const char* kSource = R"(
uniform sampler2D uPicture;
uniform vec2 _Pixel;

vec4 At(vec2 offset) { return textureLod(uPicture, vUv + offset * _Pixel, 0.0); }

vec4 Surface() {
    const vec3 kBrightness = vec3(0.3, 0.59, 0.11);
    vec3 color = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb;
    vec4 lowerLeft = At(vec2(-0.5)), upperRight = At(vec2(0.5));
    if (lowerLeft.a + upperRight.a < 1.95) {
        float rising = dot(upperRight.rgb - lowerLeft.rgb, kBrightness);
        float falling = dot(At(vec2(0.5, -0.5)).rgb - At(vec2(-0.5, 0.5)).rgb, kBrightness);
        vec2 along = vec2(falling - rising, falling + rising);
        along = clamp(along * 0.4 / (min(abs(along.x), abs(along.y)) + 0.04), -1.0, 1.0);
        color = 0.3 * color + 0.35 * (At(along).rgb + At(-along).rgb);
    }
    return vec4(color, 1.0);
}
)";

}  // namespace

void SmoothOutlines(unsigned picture, glm::ivec2 size) {
    static const Asset<Material> material = Material::Create(std::make_shared<Shader>("outline smoothing", kSource));
    material->SetVector("_Pixel", {1.0f / Vec2(size), 0, 0});
    DrawList list(Mat4(1));
    list.AddQuads({.material = material.get()}, QuadOf(Mat4(1), {-1, -1, 2, 2}));
    glBindTexture(GL_TEXTURE_2D, picture);
    Painter(Rect::Between({0, 0}, size)).Paint(list);
}

}  // namespace lk
