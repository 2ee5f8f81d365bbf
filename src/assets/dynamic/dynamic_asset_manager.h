// The cache behind every DynamicAsset. A texture is loaded once, shared while anyone refers to it, and freed by a sweep
// about a second after that.
#pragma once

#include <memory>
#include <unordered_map>

#include "assets/dynamic/dynamic_asset_data.h"
#include "engine/core/ordered_map.h"
#include "foundation/g.h"
#include "foundation/sceno_singleton.h"

namespace lk {

class DynamicAssetManager : public ScenoSingleton<DynamicAssetManager> {
public:
    // One cached texture. It stays for the run; a later request loads anew into it once its texture was freed.
    struct TextureInfo {
        // Without duplicates.
        std::vector<std::string> referenceTag;
        Asset<Texture> texture;
        // Requested writable: its pixels stay readable.
        bool writeable = false;
        std::string path;

        int count() const { return static_cast<int>(referenceTag.size()); }
        // -1 without a texture.
        int instanceID() const { return texture ? texture->InstanceId() : -1; }
    };

    // One of the first three must be set. The second takes the path, "not readable" and "has alpha"; the third gives an
    // encoded picture.
    static inline std::function<Asset<Texture>(const std::string& path)> LoadTextureDelegate;
    static inline std::function<Asset<Texture>(const std::string&, bool, bool)> LoadTextureFromBytesDelegate;
    static inline std::function<std::string(const std::string& path)> LoadTextureBytesDelegate;
    static inline std::function<Asset<Sprite>(const Asset<DynamicAssetData>&, const std::string&)> CreateSpriteDelegate;
    static inline std::function<Asset<DynamicAssetData>(const std::string& path)> LoadDynamicAssetDataDelegate;

    // The sweep's wait.
    static constexpr Seconds oneSecond = G::OneSecond;

    static Asset<Sprite> transparentSprite();

    // Logs the status before each sweep.
    bool logDetails = false;
    // After a sweep that freed something: drop all assets that nobody holds, and hand free memory back to the system.
    bool isAutoCallVessaReleaseEnabled = true;
    bool isAutoCallSystemGC = true;
    // Whether the sweep under way has freed a texture.
    bool isAnyDisposed = false;

    // Null, with an error line, when it cannot be loaded. `forceLoad` changes nothing.
    Asset<Texture> GetTexture(const std::string& path, bool textureWritable, const std::string& referenceKey,
                              bool hasAlpha = true, bool forceLoad = false);
    // Ignores ids of no texture it has given out.
    void RemoveTexture(int instanceId, const std::string& referenceKey);
    // Bytes of the textures that are loaded.
    std::int64_t GetUsedMemories() const;
    std::string LogStatusInfo() const;

    // Lets the next sweep free the textures whose only reference is the empty key.
    Routine UnloadAllUnreferencedTextures();
    Routine DisposeDynamicAsset();

    void Init() override {
        ScenoSingleton::Init();
        Start(CheckReference());
    }

private:
    using Entry = std::shared_ptr<TextureInfo>;

    Routine CheckReference();
    Routine Release(Entry entry);
    Routine ReleaseMemory();
    void Register(const Entry& entry);

    // By path, "_" and "True" or "False" for writable. One entry may stand under both keys of a path when the hook
    // gave the same texture for both.
    OrderedMap<std::string, Entry> mCached;
    // By the id of each texture an entry has held.
    std::unordered_map<int, Entry> mCachedInstance;
};

}  // namespace lk
