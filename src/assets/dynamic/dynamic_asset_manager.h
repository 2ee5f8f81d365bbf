// The cache behind every DynamicAsset. A texture is loaded once, shared while anyone refers to it, and freed by a sweep
// about a second after that.
#pragma once

#include <map>

#include "assets/dynamic/dynamic_asset_data.h"
#include "foundation/sceno_singleton.h"

namespace lk {

class DynamicAssetManager : public ScenoSingleton<DynamicAssetManager> {
public:
    // One of the first three must be set. The second takes the path, "not readable" and "has alpha"; the third gives an
    // encoded picture.
    static inline std::function<Asset<Texture>(const std::string& path)> LoadTextureDelegate;
    static inline std::function<Asset<Texture>(const std::string&, bool, bool)> LoadTextureFromBytesDelegate;
    static inline std::function<std::string(const std::string& path)> LoadTextureBytesDelegate;
    static inline std::function<Asset<Sprite>(const Asset<DynamicAssetData>&, const std::string&)> CreateSpriteDelegate;
    static inline std::function<Asset<DynamicAssetData>(const std::string& path)> LoadDynamicAssetDataDelegate;

    static Asset<Sprite> transparentSprite();

    // Logs the status before each sweep.
    bool logDetails = false;
    // After a sweep that freed something: drop all assets that nobody holds, and hand free memory back to the system.
    bool isAutoCallVessaReleaseEnabled = true;
    bool isAutoCallSystemGC = true;

    // Null, with an error line, when it cannot be loaded.
    Asset<Texture> GetTexture(const std::string& path, bool textureWritable, const std::string& referenceKey,
                              bool hasAlpha = true);
    void RemoveTexture(int instanceId, const std::string& referenceKey);
    // Bytes of the textures that are loaded.
    std::int64_t GetUsedMemories() const;
    std::string LogStatusInfo() const;

    // Lets the next sweep free the textures whose only reference is the empty key.
    Routine UnloadAllUnreferencedTextures();
    Routine DisposeDynamicAsset();

    void Init() override { Start(CheckReference()); }

private:
    struct TextureInfo {
        std::string path;
        bool writeable = false;
        Asset<Texture> texture;
        // The number of references, and the texture's instance id (-1 without one).
        int count() const { return static_cast<int>(referenceTag.size()); }
        int instanceID() const { return texture ? texture->InstanceId() : -1; }
        std::vector<std::string> referenceTag;
    };

    Routine CheckReference();
    Routine ReleaseMemory();

    // By path and writability. Entries stay for the run, with or without their texture.
    std::map<std::pair<std::string, bool>, TextureInfo> mCached;
};

}  // namespace lk
