#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "foundation/helpers/extensions.h"

namespace lk::ContainerCoreMain::Extensions {

namespace {

constexpr int kChannels = 4;

Margins TransparentMargins(const Pixels& pixels) {
    Margins margins{pixels.height, pixels.height, pixels.width, pixels.width};
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.At(x, y).a == 0) continue;
            margins = {std::min(margins.top, y), std::min(margins.bottom, pixels.height - 1 - y),
                       std::min(margins.left, x), std::min(margins.right, pixels.width - 1 - x)};
        }
    }
    return margins;
}

}  // namespace

Rect BestFit(const Texture& texture, float width, float height, float scale, bool isRotate) {
    const Vec2 sides(texture.Width(), texture.Height());
    const float aspect = isRotate ? sides.y / sides.x : sides.x / sides.y;
    const bool byHeight = width <= 0 || (height > 0 && width / height >= aspect);
    const Vec2 size = (byHeight ? Vec2(height * aspect, height) : Vec2(width, width / aspect)) * scale;
    return {(width - size.x) / 2, (height - size.y) / 2, size.x, size.y};
}

Asset<Texture> Scale(const Asset<Texture>& texture, float scale, const Material* material) {
    if (scale > 1) Log::Error("Error scale");
    if (scale >= 1 || !texture) return texture;
    const glm::ivec2 size = Vec2(texture->Width(), texture->Height()) * scale;
    return Resize(texture, size.x, size.y, material);
}

Asset<Texture> Resize(const Asset<Texture>& texture, int width, int height, const Material* material) {
    if (!texture || width <= 0 || height <= 0) return nullptr;
    const Asset<RenderTexture> target = RenderTexture::Create(width, height);
    target->Stamp(*texture, Rect::Between({0, 0}, {width, height}), {}, material);
    return Texture::FromPixels(target->ReadPixels(), texture->name);
}

Asset<Texture> CreateTextureFromAtlas(const Texture& atlas, Rect rect, int fullWidth, int fullHeight) {
    const glm::ivec2 full(std::min(fullWidth, atlas.Width()), std::min(fullHeight, atlas.Height()));
    const glm::ivec2 origin = glm::clamp(glm::ivec2(rect.Min()), {0, 0}, full);
    const glm::ivec2 size = glm::clamp(glm::ivec2(rect.Size()), {0, 0}, full);
    if (size.x <= 0 || size.y <= 0) return nullptr;

    const Pixels source = atlas.ReadPixels();
    Pixels cut{size.x, size.y};
    for (int row = size.y - 1; row >= 0; --row) {
        for (int column = 0; column < size.x; ++column) {
            const glm::ivec2 at = glm::min(origin + glm::ivec2(column, row), full - 1);
            const auto pixel = source.rgba.begin() + ((source.height - 1 - at.y) * source.width + at.x) * kChannels;
            cut.rgba.insert(cut.rgba.end(), pixel, pixel + kChannels);
        }
    }
    return Texture::FromPixels(std::move(cut));
}

Margins GetTrimMaxValue(const Texture& texture) { return TransparentMargins(texture.ReadPixels()); }

Asset<Texture> TrimCustom(const Texture& texture, int up, int down, int left, int right) {
    const Pixels pixels = texture.ReadPixels();
    const Margins empty = TransparentMargins(pixels);
    const auto choose = [](int given, int automatic) { return given == -1 ? automatic : given; };
    const int x = choose(left, empty.left), y = choose(up, empty.top);
    const int width = pixels.width - x - choose(right, empty.right);
    const int height = pixels.height - y - choose(down, empty.bottom);
    return width > 0 && height > 0 ? Texture::FromPixels(pixels.Crop(x, y, width, height), texture.name) : nullptr;
}

std::vector<Asset<Texture>> ToTextureArray(const std::vector<std::any>& objects) {
    std::vector<Asset<Texture>> textures;
    for (const std::any& object : objects) {
        const auto* texture = std::any_cast<Asset<Texture>>(&object);
        textures.push_back(texture ? *texture : nullptr);
    }
    return textures;
}

}  // namespace lk::ContainerCoreMain::Extensions
