/*
 * Puts a named sprite on a node's DynamicAsset in three ways: from a sheet loaded at once, from
 * the picture's own file, or from an atlas loaded by promise. Each call first becomes a Showing,
 * which tidies the path and name and finds the target, and ends in Show, which hands over the
 * sheet. A node without a DynamicAsset, or an empty name, makes the call do nothing.
 */
#include "game/frame/util/dynamic_sprites.h"

#include "assets/dynamic/dynamic_asset.h"
#include "assets/resources_manager.h"
#include "engine/core/faults.h"
#include "engine/core/strings.h"
#include "engine/render/sprite_renderer.h"

namespace lk::GameUtil {

namespace {

using Sheet = Asset<DynamicAssetData>;

constexpr const char* kSheetEnding = "_dynamic.asset";
constexpr const char* kAtlasEnding = "_Atlas_dynamic.asset";
constexpr const char* kPictureEnding = ".png.asset";

// One request to show a sprite.
struct Showing {
    Ref<DynamicAsset> target;
    std::string path, name;
    bool reLoad, resize;

    // A closing "/" and ".png" are cut off, so "coin.png" and "coin" ask for the same sprite. A
    // null node leaves the target null.
    Showing(Ref<Node> node, std::string_view path, std::string_view name, bool reLoad, bool resize)
        : target(node ? node->Get<DynamicAsset>() : nullptr),
          path(Strings::WithoutSuffix(path, "/")),
          name(Strings::WithoutSuffix(name, ".png")),
          reLoad(reLoad),
          resize(resize) {}

    bool IsPossible() const { return target && !name.empty(); }

    // True when the sprite is the one already shown.
    bool Reshow() const {
        // Only the names are compared, not the sheets they come from.
        if (target->SpriteName() != name) return false;
        if (reLoad) {
            target->SetSpriteName(name);
            target->LoadTexture(true);
        }
        return true;
    }

    void ReportMissing() const { Faults::Note("There is no picture " + path + "/" + name); }

    void Show(Sheet sheet) const {
        // Without a sheet the target keeps what it has. A name missing from an atlas is reported
        // too, but the showing goes on.
        if (!sheet) return ReportMissing();
        // An atlas answers an unknown name with its first sprite.
        if (sheet->Count() > 1 && sheet->GetSpriteInfo(name)->name != name) ReportMissing();
        target->assetData = std::move(sheet);
        // Before the load: set after it, the sizing asked for would miss the very picture that it was asked for, which
        // would be drawn squeezed into the last picture's size.
        if (!target->node->Get<SpriteRenderer>()) target->isAutoNativeSize = resize;
        target->SetSpriteName(name);
        target->LoadTexture(reLoad);
    }
};

// The first ending that loads wins, so their order is the order of preference. Null when none
// does.
Sheet FindSheet(const std::string& path, std::initializer_list<const char*> endings) {
    for (const char* ending : endings) {
        if (Sheet sheet = ResourcesManager::TryLoad<DynamicAssetData>(path + ending)) return sheet;
    }
    return nullptr;
}

}  // namespace

Promise<Sheet> LoadDynamicAssetDataPromise(std::string_view sheet, RetryQuestion onClickRetry) {
    return ResourcesManager::LoadPromise<DynamicAssetData>(sheet, std::move(onClickRetry));
}

void SetDynamicSprite(Ref<Node> node, std::string_view path, std::string_view spritename, bool reLoad, bool resize) {
    const Showing showing(node, path, spritename, reLoad, resize);
    // IsPossible has to come first, because Reshow dereferences the target.
    if (!showing.IsPossible() || showing.Reshow()) return;
    // An empty path means the sheet that the target already has.
    const Sheet sheet = path.empty() ? showing.target->assetData
                                     : FindSheet(showing.path, {kSheetEnding, kAtlasEnding, kPictureEnding});
    showing.Show(sheet);
}

void changeDynamicSprite(Ref<Node> node, std::string_view path, std::string_view spritename, bool reLoad, bool resize) {
    Showing showing(node, path, spritename, reLoad, resize);
    // Reshow is not asked here, so the file is looked up even for the sprite already shown.
    if (!showing.IsPossible()) return;
    // Here the name is part of the file's path: "ui/icons" and "coin" try
    // "ui/icons/coin.png.asset", then "ui/icons/coin_dynamic.asset".
    const Sheet sheet = FindSheet(showing.path + "/" + showing.name, {kPictureEnding, kSheetEnding});
    // The sprite is asked for with its ".png". Adding it before the lookup would search for
    // "coin.png.png.asset".
    showing.name += ".png";
    showing.Show(sheet);
}

void SetDynamicSpriteByPromise(Ref<Node> node, std::string_view path, std::string_view spritename, bool reLoad,
                               bool resize, Callback<bool> callback) {
    const Showing showing(node, path, spritename, reLoad, resize);
    // The callback is not called when there is no target, no name or no path, nor after a failed
    // load, so a caller must not count on an answer.
    if (!showing.IsPossible()) return;
    if (showing.Reshow()) return callback(true);
    if (path.empty()) return;

    // Both are captured by copy, since the locals are gone when the load finishes later.
    const auto arrive = [showing, callback](const Sheet& sheet) {
        showing.Show(sheet);
        callback(sheet != nullptr);
    };
    // Only the atlas ending is tried here, unlike in SetDynamicSprite.
    LoadDynamicAssetDataPromise(showing.path + kAtlasEnding)
        .Then({showing.target, arrive})
        .Catch({showing.target, [showing](const std::string&) { showing.ReportMissing(); }});
}

}  // namespace lk::GameUtil
