// A sheet: the path of a texture and the sprites on it. The baker writes one for each picture and each atlas.
#pragma once

#include <map>

#include "engine/render/sprite.h"

namespace lk {

class Fields;

struct SpriteInfo {
    std::string name;
    // In texels, from the lower left. Without a width or a height it has the texture's size.
    Rect rect;
    // Left, bottom, right, top.
    Vec4 border{0};
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
    std::string textureGUID;
    // Of the source picture.
    int originWidth = 0, originHeight = 0;
    float scaleRatio = 1;
    std::string originalName;
    // The engine's named pivot position, as stored.
    int alignment = 0;
    // The sprite must be made anew.
    bool isDirty = false;
    // Weak, so that a sheet never keeps a texture that the cache has freed.
    std::weak_ptr<Sprite> sprite;
    // A slot that nothing here reads.
    std::weak_ptr<Texture> texture;

    void Describe(Fields& f);
    // The same sprite as last time, while it is in use and of the same texture. Null without a texture.
    Asset<Sprite> CreateSprite(const Asset<Texture>& texture, bool forceReload = false);
};

// The picture before its empty margins were cut, and the part that was kept.
struct TrimInfo {
    int originWidth = 0, originHeight = 0;
    Rect trimRect;

    void Describe(Fields& f);
    Vec2 GetCenterOffset() const { return trimRect.Center() - Vec2(originWidth, originHeight) / 2.0f; }
};

struct ResizeInfo {
    int originWidth = 0, originHeight = 0;
    Rect resizedRect;

    void Describe(Fields& f);
};

// Pointers to entries are good until the next Add or Remove.
struct DynamicAssetData {
    static constexpr std::string_view kExtension = ".asset";
    static Asset<DynamicAssetData> Decode(const AssetFile& file);

    std::string name;
    // ".bytes" stands for none.
    std::string path;
    TrimInfo trimInfo;
    ResizeInfo resizeInfo;
    std::vector<SpriteInfo> sprites;

    void Describe(Fields& f);

    int Count() const { return static_cast<int>(sprites.size()); }
    std::string GetImageName() const { return path.substr(path.rfind('/') + 1); }
    bool IsTrimValid() const { return trimInfo.originWidth != 0 && trimInfo.originHeight != 0; }
    bool Contains(std::string_view spriteName) { return Find(spriteName) != nullptr; }
    // A nameless entry, else the entry of that name, else the first; null for an empty sheet.
    SpriteInfo* GetSpriteInfo(std::string_view spriteName);
    // The entries whose names contain every word of `match`, in any case.
    std::vector<SpriteInfo*> GetListOfSprites(std::string_view match);
    // Null when there is no entry of that name.
    Asset<Sprite> GetSprite(std::string_view spriteName, const Asset<Texture>& texture);
    // Remembered by name as well. A remembered sprite serves only while it is of that texture and its entry is
    // unchanged: a texture that the cache freed and loaded again would leave it on the freed one, and a moved
    // rectangle would still show the old part.
    Asset<Sprite> GetSprite(SpriteInfo& spriteInfo, const Asset<Texture>& texture);
    SpriteInfo* RectAt(int index) { return index >= 0 && index < Count() ? &sprites[index] : nullptr; }

    // An entry that exists only takes the rectangle and the id.
    SpriteInfo& Add(const std::string& spriteName, Rect rect, std::string guid, int originalWidth, int originalHeight);
    void Remove(const std::vector<SpriteInfo*>& entries);
    void Remove(SpriteInfo* entry) { Remove(std::vector{entry}); }

    // The sprites made by name, weak so that a sheet never keeps a freed texture.
    std::map<std::string, std::weak_ptr<Sprite>, std::less<>> mSpriteDict;

private:
    SpriteInfo* Find(std::string_view spriteName);
};

}  // namespace lk
