#include "assets/dynamic/dynamic_asset_data.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"

namespace lk {

LK_DATA_ASSET(DynamicAssetData);

void SpriteInfo::Describe(Fields& f) {
    f("name", name);
    f("rect", rect);
    f("border", border);
    f("pivot", pivot);
    f("pixelsPerUnit", pixelsPerUnit);
    f("textureGUID", textureGUID);
    f("originWidth", originWidth);
    f("originHeight", originHeight);
    f("scaleRatio", scaleRatio);
    f("originalName", originalName);
    f("alignment", alignment);
}

Asset<Sprite> SpriteInfo::CreateSprite(const Asset<Texture>& texture, bool forceReload) {
    if (!texture) return nullptr;
    if (Asset<Sprite> made = sprite.lock(); made && made->texture == texture && !isDirty && !forceReload) return made;

    isDirty = false;
    if (pixelsPerUnit == 0) pixelsPerUnit = 100;
    const Vec2 whole(texture->Width(), texture->Height());
    const Vec2 size = rect.width == 0 || rect.height == 0 ? whole : rect.Size();
    const Rect area =
        Rect::Between(glm::clamp(rect.Min(), Vec2(0), whole), glm::clamp(rect.Min() + size, Vec2(0), whole));
    const auto made =
        std::make_shared<Sprite>(name.empty() ? texture->name : name, texture, area, border, pivot, pixelsPerUnit);
    sprite = made;
    return made;
}

void TrimInfo::Describe(Fields& f) {
    f("originWidth", originWidth);
    f("originHeight", originHeight);
    f("trimRect", trimRect);
}

void ResizeInfo::Describe(Fields& f) {
    f("originWidth", originWidth);
    f("originHeight", originHeight);
    f("resizedRect", resizedRect);
}

Asset<DynamicAssetData> DynamicAssetData::Decode(const AssetFile& file) {
    auto sheet = std::make_shared<DynamicAssetData>();
    sheet->name = file.Name();
    ReadDataAsset(file, Fields::Of(*sheet));
    return sheet;
}

void DynamicAssetData::Describe(Fields& f) {
    f("path", path);
    f("trimInfo", trimInfo);
    f("resizeInfo", resizeInfo);
    f("sprites", sprites);
}

SpriteInfo* DynamicAssetData::Find(std::string_view spriteName) {
    const auto found = std::ranges::find(sprites, spriteName, &SpriteInfo::name);
    return found == sprites.end() ? nullptr : &*found;
}

SpriteInfo* DynamicAssetData::GetSpriteInfo(std::string_view spriteName) {
    if (SpriteInfo* nameless = Find("")) return nameless;
    SpriteInfo* named = Find(spriteName);
    return named ? named : RectAt(0);
}

std::vector<SpriteInfo*> DynamicAssetData::GetListOfSprites(std::string_view match) {
    const auto words = Strings::SplitNonEmpty(Strings::ToLower(match), " ");
    std::vector<SpriteInfo*> found;
    for (SpriteInfo& entry : sprites) {
        const auto isInName = std::bind_front(&Strings::Contains, Strings::ToLower(entry.name));
        if (match.empty() || (!entry.name.empty() && std::ranges::all_of(words, isInName))) found.push_back(&entry);
    }
    return found;
}

Asset<Sprite> DynamicAssetData::GetSprite(std::string_view spriteName, const Asset<Texture>& texture) {
    SpriteInfo* entry = Find(spriteName);
    return entry ? GetSprite(*entry, texture) : nullptr;
}

Asset<Sprite> DynamicAssetData::GetSprite(SpriteInfo& spriteInfo, const Asset<Texture>& texture) {
    const auto remembered = mSpriteDict.find(spriteInfo.name);
    const Asset<Sprite> kept = remembered == mSpriteDict.end() ? nullptr : remembered->second.lock();
    if (kept && kept == spriteInfo.sprite.lock() && kept->texture == texture && !spriteInfo.isDirty) return kept;
    const Asset<Sprite> made = spriteInfo.CreateSprite(texture, false);
    if (made) mSpriteDict[spriteInfo.name] = made;
    return made;
}

SpriteInfo& DynamicAssetData::Add(const std::string& spriteName, Rect rect, std::string guid, int originalWidth,
                                  int originalHeight) {
    if (!Contains(spriteName))
        sprites.push_back({.name = spriteName, .originWidth = originalWidth, .originHeight = originalHeight});
    SpriteInfo& entry = *Find(spriteName);
    entry.rect = rect;
    entry.textureGUID = std::move(guid);
    entry.isDirty = true;
    return entry;
}

void DynamicAssetData::Remove(const std::vector<SpriteInfo*>& entries) {
    std::erase_if(sprites,
                  [&](const SpriteInfo& entry) { return std::ranges::find(entries, &entry) != entries.end(); });
}

}  // namespace lk
