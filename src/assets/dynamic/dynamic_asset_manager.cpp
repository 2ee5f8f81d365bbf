#include "assets/dynamic/dynamic_asset_manager.h"

#include <unordered_set>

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

void AddReference(Manager::TextureInfo& entry, const std::string& referenceKey) {
    if (std::ranges::find(entry.referenceTag, referenceKey) == entry.referenceTag.end())
        entry.referenceTag.push_back(referenceKey);
}

std::int64_t BytesOf(const Texture& texture) { return std::int64_t{4} * texture.Width() * texture.Height(); }

Asset<Texture> LoadThroughHooks(const std::string& path, bool writable, bool hasAlpha) {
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
                                               const std::string& referenceKey, bool hasAlpha, bool) try {
    if (!LoadTextureDelegate && !LoadTextureFromBytesDelegate && !LoadTextureBytesDelegate)
        throw std::runtime_error("Load Texture Delegate not set yet!");

    const std::string key = fmt::format("{}_{}", path, BoolText(textureWritable));
    Entry entry = mCached.ValueOr(key);
    if (entry && entry->texture) {
        Register(entry);
        AddReference(*entry, referenceKey);
        if (entry->texture->Width() > kBlankWidth) return entry->texture;
    }

    const Asset<Texture> texture = LoadThroughHooks(path, textureWritable, hasAlpha);
    if (!texture) {
        Log::Error("load failed: {}", path);
        return nullptr;
    }
    if (const auto known = mCachedInstance.find(texture->InstanceId()); !entry && known != mCachedInstance.end())
        entry = known->second;
    if (!entry) entry = std::make_shared<TextureInfo>(TextureInfo{.writeable = textureWritable, .path = path});
    entry->texture = texture;
    Register(entry);
    AddReference(*entry, referenceKey);
    mCached[key] = entry;
    return texture;
} catch (const std::exception& error) {
    Log::Error("Load Faild:{}\n{}\n", path, error.what());
    return nullptr;
}

void DynamicAssetManager::Register(const Entry& entry) {
    if (const int id = entry->instanceID(); id > 0) mCachedInstance.try_emplace(id, entry);
}

void DynamicAssetManager::RemoveTexture(int instanceId, const std::string& referenceKey) {
    if (instanceId <= 0) return;
    if (const auto found = mCachedInstance.find(instanceId); found != mCachedInstance.end())
        std::erase(found->second->referenceTag, referenceKey);
}

std::int64_t DynamicAssetManager::GetUsedMemories() const {
    std::int64_t bytes = 0;
    std::unordered_set<const TextureInfo*> counted;
    for (const auto& [key, entry] : mCached) {
        if (entry->texture && counted.insert(entry.get()).second) bytes += BytesOf(*entry->texture);
    }
    return bytes;
}

std::string DynamicAssetManager::LogStatusInfo() const {
    std::string lines;
    int count = 0;
    for (const auto& [key, entry] : mCached) {
        if (!entry->texture) continue;
        ++count;
        lines += fmt::format(
            "References: {} <-- <color=green>{:.1f}MB {:60}</color> writable: {:10}   GO: <color=green>{}</color>\n",
            entry->count(), Diagnostics::Megabytes(BytesOf(*entry->texture)), entry->path, BoolText(entry->writeable),
            Strings::Join(entry->referenceTag, "  "));
    }
    return fmt::format("Total Textures: {}  <color=red>Memories: {:.1f}MB/{:.1f}MB</color>\n{}", count,
                       Diagnostics::Megabytes(GetUsedMemories()), Diagnostics::Megabytes(Diagnostics::AllocatedBytes()),
                       Strings::Replace(lines, "\\", "/"));
}

Routine DynamicAssetManager::UnloadAllUnreferencedTextures() {
    for (auto& [key, entry] : mCached) {
        if (entry->texture && entry->referenceTag == std::vector<std::string>{""}) entry->referenceTag.clear();
    }
    co_await NextFrame();
}

// The unload is done when it returns.
Routine DynamicAssetManager::DisposeDynamicAsset() {
    Resources::UnloadUnused();
    Os::ReleaseFreeMemory();
    co_return;
}

Routine DynamicAssetManager::CheckReference() {
    // Asked of the node and the flag, since the sweep starts while the manager is being made.
    while (IsEnabled() && node->IsActive()) {
        if (logDetails) Log::Info("{}", LogStatusInfo());
        co_await oneSecond;
        std::vector<std::string> keys;
        for (const auto& [key, entry] : mCached) keys.push_back(key);
        isAnyDisposed = false;
        for (const std::string& key : keys) {
            if (const Entry entry = mCached.ValueOr(key); entry->texture) co_await Release(entry);
        }
        if (isAnyDisposed) co_await ReleaseMemory();
    }
}

// Binary textures are objects of their own and the others are assets, but either way the engine lets go of a
// texture when its last holder does.
Routine DynamicAssetManager::Release(Entry entry) {
    co_await NextFrame();
    if (!entry->referenceTag.empty()) co_return;
    isAnyDisposed = true;
    Resources::Unload(std::exchange(entry->texture, nullptr));
}

Routine DynamicAssetManager::ReleaseMemory() {
    if (isAutoCallVessaReleaseEnabled && KDApplication::HasTimeInFrame()) Resources::UnloadUnused();
    co_await NextFrame();
    if (isAutoCallSystemGC && KDApplication::HasTimeInFrame()) Os::ReleaseFreeMemory();
}

}  // namespace lk
