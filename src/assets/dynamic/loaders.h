// The loader of each kind of visual, which a dynamic asset gets from the settings' loader factory.
#pragma once

#include "assets/dynamic/binary_image_setting_asset.h"
#include "assets/dynamic/dynamic_asset.h"
#include "assets/dynamic/loader.h"
#include "assets/dynamic/set_texture_script.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace lk {

// Canvas units in a unit of the world.
inline constexpr float kCanvasUnitsPerUnit = 100;

// The host owns its loader.
template <class Visual>
class BaseLoader : public ILoader {
public:
    // The property name and the node are taken once, here, so a later change of the host's nameId
    // does not reach an existing loader. The host itself is kept by reference and must outlive it.
    explicit BaseLoader(DynamicAsset& host) : dynamicScript(host), mainTextureId(host.nameId), mNode(host.node) {}

    void Load(bool forceLoad, bool isAutoNativeSize) final {
        if (const Ref<Visual> visual = Target()) return Show(*visual, forceLoad, isAutoNativeSize);
        Log::Error("Wrong Loader set to DynamicAsset : {}", mNode->name);
    }

protected:
    virtual void Show(Visual& visual, bool forceLoad, bool isAutoNativeSize) = 0;

    // Looked up on first use.
    Ref<Visual> Target() {
        // Only a successful lookup is kept. After a miss the next call asks the node again, so a
        // visual that is added later is still found.
        if (!dataTarget) dataTarget = mNode->Get<Visual>();
        return dataTarget;
    }

    // Where the visual goes so that a trimmed picture stays where the whole one was; `unit` is a pixel's length.
    std::optional<Vec2> TrimmedPosition(float unit) const {
        // The result starts from originPos and not from the node's present position, so repeated
        // loads do not add the offset up. With an origin of (10, 20), a scale of 2, an offset of
        // (3, -4) and a unit of 1 it is (16, 12). Without a result the callers leave the node
        // where it is.
        const bool isTrimmed = dynamicScript.assetData && dynamicScript.assetData->IsTrimValid();
        if (!isTrimmed || !dynamicScript.isOriginPosSet || !BinaryImageSettingAsset::Instance().isAutoSetOffset)
            return std::nullopt;
        return dynamicScript.originPos + Vec2(mNode->LocalScale()) * dynamicScript.Offset() * unit;
    }

    DynamicAsset& dynamicScript;
    // The shader property that takes the texture.
    const std::string mainTextureId;
    Ref<Visual> dataTarget;
    const Ref<Node> mNode;
};

class BaseImageLoader : public BaseLoader<Image> {
public:
    using BaseLoader::BaseLoader;

    Vec2 targetPos() const override { return mNode->AnchoredPosition(); }

protected:
    static float PerUnit(const SpriteInfo& entry) {
        // A sprite of 100 pixels per unit gives 1 and one of 50 gives 2. Zero or less counts as 1,
        // which also avoids the division.
        return entry.pixelsPerUnit > 0 ? kCanvasUnitsPerUnit / entry.pixelsPerUnit : 1;
    }
    void Resize(Vec2 pixels, const SpriteInfo& entry) const {
        // The maximum anchor moves onto the minimum one first, so that the size delta is the whole
        // size and not an addition to a stretched rectangle.
        mNode->SetAnchors(mNode->AnchorMin(), mNode->AnchorMin());
        mNode->SetSizeDelta(pixels * PerUnit(entry));
    }
    void FollowTrim() const {
        if (const auto position = TrimmedPosition(1)) mNode->SetAnchoredPosition(*position);
    }
};

class ImageLoader final : public BaseImageLoader {
public:
    using BaseImageLoader::BaseImageLoader;

    // A null sprite is stored too and clears the image, but leaves its size alone. The size also
    // stays when the origin size is wanted and there is no sprite info to take it from.
    void SetSprite(const Asset<Sprite>& sprite, bool isSetNativeSize) override {
        const Ref<Image> image = Target();
        if (!image) return;
        image->sprite = sprite;
        if (!sprite || !isSetNativeSize) return;
        if (!dynamicScript.useOriginSize) return image->SetNativeSize();
        if (const SpriteInfo* entry = dynamicScript.CurrentSpriteInfo())
            Resize({entry->originWidth, entry->originHeight}, *entry);
    }

private:
    void Show(Image& image, bool forceLoad, bool isAutoNativeSize) override {
        SetSprite(dynamicScript.CreateSprite(forceLoad), isAutoNativeSize);
        // SetSprite works on this same image, so the test sees the new sprite; without one the
        // node does not move.
        if (image.sprite) FollowTrim();
    }
};

class RawImageLoader final : public BaseImageLoader {
public:
    using BaseImageLoader::BaseImageLoader;

private:
    // A null texture replaces the old one as well, and then neither size nor position changes.
    void Show(Image& image, bool, bool isAutoNativeSize) override {
        image.texture = dynamicScript.MainTexture();
        if (!image.texture) return;
        if (isAutoNativeSize) TakeNativeSize(image);
        FollowTrim();
    }

    // Only the origin size pins the anchors together; the native size leaves them as they are.
    void TakeNativeSize(Image& image) const {
        const SpriteInfo* entry = dynamicScript.CurrentSpriteInfo();
        // This comes before the scaling below, which multiplies the size it leaves: at 50 pixels
        // per unit a node of 64 by 32 becomes 128 by 64. Without sprite info the native size is
        // final, even if the origin size was asked for.
        if (!entry || !dynamicScript.useOriginSize) image.SetNativeSize();
        if (!entry) return;
        if (!dynamicScript.useOriginSize) return mNode->SetSize(mNode->Size() * PerUnit(*entry));
        // Only the part that uvRect covers counts: a width of 0.25 on an origin width of 101 gives
        // 25.25, rounded to 25 pixels before PerUnit scales it.
        Resize(glm::round(image.uvRect.Size() * Vec2(entry->originWidth, entry->originHeight)), *entry);
    }
};

class SpriteRendererLoader final : public BaseLoader<SpriteRenderer> {
public:
    using BaseLoader::BaseLoader;

    Vec2 targetPos() const override { return mNode->LocalPosition(); }

    void SetSprite(const Asset<Sprite>& sprite, bool isSetNativeSize) override {
        if (const auto renderer = Target()) renderer->sprite = sprite;
        // Native size means a scale of 1 here, whatever scale the node had before.
        if (sprite && isSetNativeSize) mNode->SetLocalScale(1);
    }

private:
    void Show(SpriteRenderer& renderer, bool forceLoad, bool isAutoNativeSize) override {
        // This must run before TrimmedPosition, which multiplies the offset by the node's scale,
        // and SetSprite may just have reset that scale.
        SetSprite(dynamicScript.CreateSprite(forceLoad), isAutoNativeSize);
        const auto position = TrimmedPosition(1 / kCanvasUnitsPerUnit);
        // An offset of 50 pixels at scale 1 moves the node by 0.5. Its depth is kept, since the
        // trim knows only x and y.
        if (position && renderer.sprite) mNode->SetLocalPosition(Vec3(*position, mNode->LocalPosition().z));
    }
};

// Both change the shared material, and so every renderer that shares it.
template <class Renderer>
class MaterialTextureLoader : public BaseLoader<Renderer> {
public:
    using BaseLoader<Renderer>::BaseLoader;

private:
    void Show(Renderer& renderer, bool, bool) override {
        DynamicAsset& host = this->dynamicScript;
        // A negative index selects no material, and the renderer is not asked for one.
        const Asset<Material> material =
            host.materialIndex >= 0 ? renderer.SharedMaterial(host.materialIndex) : nullptr;
        if (material) material->SetTexture(this->mainTextureId, host.MainTexture());
    }
};

class MeshRendererLoader final : public MaterialTextureLoader<MeshRenderer> {
public:
    using MaterialTextureLoader::MaterialTextureLoader;
};

class SkinnedMeshRendererLoader final : public MaterialTextureLoader<SkinnedMeshRenderer> {
public:
    using MaterialTextureLoader::MaterialTextureLoader;
};

class CustomizeScriptLoader final : public BaseLoader<SetTextureScript> {
public:
    using BaseLoader::BaseLoader;

private:
    // The index goes to the script unchecked, even when negative. A script that keeps the base
    // GetMaterial returns null and shows nothing. The texture goes to the host's shader property
    // directly, so an override of the script's SetTexture is not called.
    void Show(SetTextureScript& script, bool, bool) override {
        if (const auto material = script.GetMaterial(dynamicScript.materialIndex))
            material->SetTexture(mainTextureId, dynamicScript.MainTexture());
    }
};

}  // namespace lk
