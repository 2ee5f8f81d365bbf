#include "assets/dynamic/dynamic_asset.h"

#include "assets/dynamic/binary_image_setting_asset.h"
#include "assets/dynamic/dynamic_asset_manager.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"

namespace lk {

LK_COMPONENT(DynamicAsset);

void DynamicAsset::Describe(Fields& f) {
    f("assetData", assetData);
    f("autoLoad", autoLoad);
    f("textureWriteEnable", textureWriteEnable);
    f("materialIndex", materialIndex);
    f("isForceNoUpdate", isForceNoUpdate);
    f("isAutoNativeSize", isAutoNativeSize);
    f("useOriginSize", useOriginSize);
    f("isForPreview", isForPreview);
    f("originPos", originPos);
    f("isOriginPosSet", isOriginPosSet);
    f("spriteName", mSpriteName);
    f("nameId", nameId);
    f("targetPath", targetPath);
}

void DynamicAsset::OnCreate() {
    if (BinaryImageSettingAsset::Instance().isAutoSetOffset && !isOriginPosSet && CurrentLoader()) {
        originPos = mLoader->targetPos();
        isOriginPosSet = true;
    }
    OnStart();
}

void DynamicAsset::OnStart() {
    if (autoLoad && !isForPreview) LoadTexture();
}

void DynamicAsset::SetSpriteName(std::string spriteName) {
    if (!assetData) return;
    mSpriteName = std::move(spriteName);
    if (CurrentLoader()) mLoader->SetSprite(CreateSprite(false), isAutoNativeSize);
}

void DynamicAsset::SetDynamicAssetData(Asset<DynamicAssetData> data) {
    if (data != assetData) mSpriteName.clear();
    assetData = std::move(data);
    if (HasSheetPath()) LoadTexture(true, true);
}

void DynamicAsset::LoadTexture(bool forceLoad, bool updateLoaded) {
    if (targetPath.empty() && !HasSheetPath()) return;
    if (forceLoad || IsStale()) Fetch();
    if (updateLoaded && !isForceNoUpdate && CurrentLoader()) mLoader->Load(forceLoad, isAutoNativeSize);
}

void DynamicAsset::LoadTexture(const std::string& assetDataPath, std::string sprName) {
    if (!DynamicAssetManager::LoadDynamicAssetDataDelegate) return;
    assetData = DynamicAssetManager::LoadDynamicAssetDataDelegate(assetDataPath);
    if (HasSheetPath()) LoadTexture(true, false);
    mSpriteName = std::move(sprName);
    if (CurrentLoader()) mLoader->Load(true, isAutoNativeSize);
}

void DynamicAsset::UnloadTexture() {
    autoLoad = false;
    ReleaseTexture();
    if (mLoader) mLoader->Unload();
    mTexture = Texture::White();
}

bool DynamicAsset::HasSheetPath() const { return assetData && assetData->path != ".bytes"; }

bool DynamicAsset::IsStale() const {
    constexpr int kPlaceholderWidth = 32;
    return !mTexture || mTexture->Width() <= kPlaceholderWidth ||
           (assetData ? assetData->path : targetPath) != currentPath;
}

void DynamicAsset::Fetch() {
    const std::string& path = HasSheetPath() ? assetData->path : targetPath;
    if (path.empty()) return Log::Error("Missing Path: {}", assetData->name);
    if (path != currentPath) ReleaseTexture();
    currentPath = path;
    const auto cache = DynamicAssetManager::Instance();
    mTexture = cache ? cache->GetTexture(path, textureWriteEnable, ReferenceKey()) : nullptr;
}

void DynamicAsset::ReleaseTexture() {
    if (!mTexture) return;
    if (const auto cache = DynamicAssetManager::Instance())
        cache->RemoveTexture(mTexture->InstanceId(), ReferenceKey());
}

Asset<Sprite> DynamicAsset::CreateSprite(bool forceReload) {
    if (DynamicAssetManager::CreateSpriteDelegate)
        return DynamicAssetManager::CreateSpriteDelegate(assetData, mSpriteName);
    SpriteInfo* entry = assetData && mSpriteName.empty() ? assetData->RectAt(0) : CurrentSpriteInfo();
    if (entry) return entry->CreateSprite(mTexture, forceReload);
    if (mTexture && BinaryImageSettingAsset::Instance().isCreateSpriteWhenNullInfo) return Sprite::Whole(mTexture);
    Log::Info("ERROR: Not sprite info set for this with name:{}", mSpriteName);
    return nullptr;
}

ILoader* DynamicAsset::CurrentLoader() {
    if (!mLoader) mLoader = BinaryImageSettingAsset::Instance().CreateLoaderDelegate(*this);
    return mLoader.get();
}

SpriteInfo* DynamicAsset::CurrentSpriteInfo() const {
    return spriteInfo = assetData ? assetData->GetSpriteInfo(mSpriteName) : nullptr;
}

// Without a name, only once an entry has been remembered: the entry is looked up afresh each time, since an entry
// that was added or removed meanwhile would leave the remembered one dangling.
Rect DynamicAsset::SpriteRect() const {
    const bool hasRemembered = spriteInfo != nullptr;
    const SpriteInfo* entry = CurrentSpriteInfo();
    return entry && (hasRemembered || !mSpriteName.empty()) ? entry->rect : Rect{};
}

Vec2 DynamicAsset::Pivot() const {
    const SpriteInfo* entry = CurrentSpriteInfo();
    return entry ? entry->pivot : Vec2(0.5f);
}

}  // namespace lk
