#include "assets/dynamic/dynamic_asset_manager.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/os/diagnostics.h"
#include "engine/os/os.h"
#include "engine/resource/unload.h"
#include "foundation/g.h"
#include "foundation/helpers/bool_text.h"
#include "platform/bridge/kd_application.h"

namespace lk {

LK_COMPONENT(DynamicAssetManager);

namespace {

using Manager = DynamicAssetManager;

// A texture no wider than this stands in for one that has not come yet.
constexpr int kBlankWidth = 2;

std::int64_t BytesOf(const Texture& texture) { return std::int64_t{4} * texture.Width() * texture.Height(); }

Asset<Texture> LoadThroughHooks(const std::string& path, bool writable, bool hasAlpha) {
    if (!Manager::LoadTextureDelegate && !Manager::LoadTextureFromBytesDelegate && !Manager::LoadTextureBytesDelegate)
        throw std::runtime_error("Load Texture Delegate not set yet!");

    const std::string name = path.substr(path.rfind('/') + 1);
    Asset<Texture> texture;
    if (Manager::LoadTextureFromBytesDelegate) {
        texture = Manager::LoadTextureFromBytesDelegate(path, !writable, hasAlpha);
        if (!texture) return nullptr;
        texture->name = name;
    } else if (Manager::LoadTextureDelegate) {
        texture = Manager::LoadTextureDelegate(path);
        if (!texture) return nullptr;
    }
    if (!Manager::LoadTextureBytesDelegate) return texture;
    if (auto pixels = Pixels::Decode(Manager::LoadTextureBytesDelegate(path)))
        return Texture::FromPixels(std::move(*pixels), name);
    return texture ? texture : Texture::FromPixels(Pixels::Filled(kBlankWidth, kBlankWidth, {}), name);
}

}  // namespace

Asset<Sprite> DynamicAssetManager::transparentSprite() {
    static const Asset<Sprite> sprite = std::make_shared<Sprite>(Sprite{
        .name = "transparentSprite",
        .texture = Texture::FromPixels(Pixels::Filled(2, 2, Color{}.WithAlpha(0))),
        .rect = {0, 0, 2, 2},
        .pivot = Vec2(0),
    });
    return sprite;
}

Asset<Texture> DynamicAssetManager::GetTexture(const std::string& path, bool textureWritable,
                                               const std::string& referenceKey, bool hasAlpha) try {
    TextureInfo& info = mCached[{path, textureWritable}];
    info.path = path;
    info.writeable = textureWritable;
    if (!info.texture || info.texture->Width() <= kBlankWidth) {
        const Asset<Texture> loaded = LoadThroughHooks(path, textureWritable, hasAlpha);
        if (!loaded) {
            Log::Error("load failed: {}", path);
            return nullptr;
        }
        info.texture = loaded;
    }
    if (std::ranges::find(info.referenceTag, referenceKey) == info.referenceTag.end())
        info.referenceTag.push_back(referenceKey);
    return info.texture;
} catch (const std::exception& error) {
    Log::Error("Load Faild:{}\n{}\n", path, error.what());
    return nullptr;
}

void DynamicAssetManager::RemoveTexture(int instanceId, const std::string& referenceKey) {
    for (auto& [key, info] : mCached) {
        if (info.texture && info.texture->InstanceId() == instanceId) std::erase(info.referenceTag, referenceKey);
    }
}

std::int64_t DynamicAssetManager::GetUsedMemories() const {
    std::int64_t bytes = 0;
    for (const auto& [key, info] : mCached) bytes += info.texture ? BytesOf(*info.texture) : 0;
    return bytes;
}

std::string DynamicAssetManager::LogStatusInfo() const {
    std::string lines;
    int count = 0;
    for (const auto& [key, info] : mCached) {
        if (!info.texture) continue;
        ++count;
        lines += fmt::format(
            "References: {} <-- <color=green>{:.1f}MB {:60}</color> writable: {:10}   GO: <color=green>{}</color>\n",
            info.referenceTag.size(), Diagnostics::Megabytes(BytesOf(*info.texture)), key.first, BoolText(key.second),
            Strings::Join(info.referenceTag, "  "));
    }
    return fmt::format("Total Textures: {}  <color=red>Memories: {:.1f}MB/{:.1f}MB</color>\n{}", count,
                       Diagnostics::Megabytes(GetUsedMemories()), Diagnostics::Megabytes(Diagnostics::AllocatedBytes()),
                       Strings::Replace(lines, "\\", "/"));
}

Routine DynamicAssetManager::UnloadAllUnreferencedTextures() {
    for (auto& [key, info] : mCached) {
        if (info.referenceTag == std::vector<std::string>{""}) info.referenceTag.clear();
    }
    co_await NextFrame();
}

Routine DynamicAssetManager::DisposeDynamicAsset() {
    Resources::UnloadUnused();
    co_await NextFrame();
    Os::ReleaseFreeMemory();
}

Routine DynamicAssetManager::CheckReference() {
    do {
        if (logDetails) Log::Info("{}", LogStatusInfo());
        co_await G::OneSecond;
        bool isAnyDisposed = false;
        for (auto& [key, info] : mCached) {
            if (!info.texture) continue;
            co_await NextFrame();
            if (!info.referenceTag.empty()) continue;
            Resources::Unload(std::exchange(info.texture, nullptr));
            isAnyDisposed = true;
        }
        if (isAnyDisposed) co_await ReleaseMemory();
    } while (IsActiveAndEnabled());
}

Routine DynamicAssetManager::ReleaseMemory() {
    if (isAutoCallVessaReleaseEnabled && KDApplication::HasTimeInFrame()) Resources::UnloadUnused();
    co_await NextFrame();
    if (isAutoCallSystemGC && KDApplication::HasTimeInFrame()) Os::ReleaseFreeMemory();
}

}  // namespace lk
