// Shows a texture, or one sprite of a sheet, on its node's image or renderer, and holds a reference to that texture in
// the DynamicAssetManager meanwhile.
//
//     DynamicAsset: {assetData: UI/Common/commonui_Atlas_dynamic, spriteName: coin}
#pragma once

#include "assets/dynamic/dynamic_asset_data.h"
#include "assets/dynamic/loader.h"
#include "engine/scene/node.h"

namespace lk {

class DynamicAsset : public Component {
public:
    Asset<DynamicAssetData> assetData;
    // When it is created and again when it starts, unless `isForPreview`.
    bool autoLoad = true;
    bool textureWriteEnable = false;
    // The slot of a renderer's materials that takes the texture, and the shader's property.
    int materialIndex = -1;
    std::string nameId = "_MainTex";
    // LoadTexture fetches but does not show.
    bool isForceNoUpdate = false;
    // The visual takes the sprite's size, or with `useOriginSize` that of its source picture.
    bool isAutoNativeSize = false;
    bool useOriginSize = false;
    bool isForPreview = false;
    // Where the visual stands before a trim offset.
    Vec2 originPos{1};
    bool isOriginPosSet = false;
    // The texture to show when there is no sheet.
    std::string targetPath;

    const std::string& SpriteName() const { return mSpriteName; }
    // Ignored without a sheet. Until LoadTexture, the sprite is cut from the texture that is held.
    void SetSpriteName(std::string spriteName);
    // Another sheet clears the sprite's name. Loads its texture.
    void SetDynamicAssetData(Asset<DynamicAssetData> data);

    // Fetches the texture if it has changed or `forceLoad` is set, and shows it with `updateLoaded`.
    void LoadTexture(bool forceLoad = false, bool updateLoaded = true);
    // Needs the manager's LoadDynamicAssetDataDelegate.
    void LoadTexture(const std::string& assetDataPath, std::string sprName);
    void UnloadTexture();

    Asset<Sprite> CreateSprite(bool forceReload);
    // Null when the node has no visual.
    ILoader* CurrentLoader();
    const Asset<Texture>& MainTexture() const { return mTexture; }
    // The sheet's entry for the sprite's name, or null.
    SpriteInfo* CurrentSpriteInfo() const;
    Rect SpriteRect() const;
    Vec2 Pivot() const;
    Vec2 Offset() const { return assetData ? assetData->trimInfo.GetCenterOffset() : Vec2(0); }

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { UnloadTexture(); }

private:
    bool HasSheetPath() const;
    bool IsStale() const;
    void Fetch();
    void ReleaseTexture();
    std::string ReferenceKey() const { return std::to_string(InstanceId()); }

    std::string mSpriteName;

public:
    // The path of the texture now held.
    std::string currentPath;
    // The sheet's entry that was last looked up by name; good until the sheet changes.
    mutable SpriteInfo* spriteInfo = nullptr;

private:
    Asset<Texture> mTexture;
    std::unique_ptr<ILoader> mLoader;
};

}  // namespace lk
