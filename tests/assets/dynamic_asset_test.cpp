/*
 * Checks how DynamicAsset components put textures from a sheet on images and renderers, and how
 * DynamicAssetManager shares and frees those textures. Show gives a node its sheet and entry name
 * and then loads; the manager fetches the texture through LoadTextureDelegate, which the fixture
 * replaces to count the loads. The manager keeps a texture while it has users, and dropped ones
 * leave in later steps, so the tests step before they look at memory.
 */
#include "assets/dynamic/dynamic_asset.h"

#include "assets/dynamic/binary_image_setting_asset.h"
#include "assets/dynamic/dynamic_asset_manager.h"
#include "assets/resources_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace lk {
namespace {

class DynamicAssets : public EngineTest {
protected:
    DynamicAssets() {
        options.packageFolder = kPackage;
        // The delegate is shared by the whole manager; a test that needs real assets or other
        // textures sets its own over this one.
        DynamicAssetManager::LoadTextureDelegate = [this](const std::string& path) {
            ++loads;
            return Texture::FromPixels(Pixels::Filled(64, 64, {}), path);
        };
    }

    // Each call builds a new sheet, but sheets with equal paths name the same texture. The "tea"
    // entry reaches to x = 80 on a texture 64 wide, which shows whether a rectangle is clipped.
    static Asset<DynamicAssetData> Sheet(std::string path) {
        auto sheet = std::make_shared<DynamicAssetData>();
        sheet->path = std::move(path);
        sheet->Add("bun", {0, 0, 32, 32}, "", 300, 200);
        sheet->Add("tea", {48, 0, 32, 32}, "", 300, 200);
        return sheet;
    }
    // In the way in which the game does it.
    static void Show(Ref<Node> node, Asset<DynamicAssetData> sheet, std::string name) {
        // An existing component is reused, so options set on it beforehand apply, and a second
        // call on the same node changes its sheet.
        const Ref<DynamicAsset> asset = node->GetOrAdd<DynamicAsset>();
        // The field is set directly because SetDynamicAssetData would already load the texture,
        // before the name is known.
        asset->assetData = std::move(sheet);
        asset->SetSpriteName(std::move(name));
        asset->LoadTexture();
    }
    template <class Visual>
    static Ref<Visual> Make() {
        return Node::Create("visual")->Add<Visual>();
    }

    int loads = 0;
};

TEST_F(DynamicAssets, ATextureIsSharedAndFreedAfterItsLastUser) {
    const auto sheet = Sheet("food");
    const auto first = Make<Image>(), second = Make<Image>();
    Show(first->node, sheet, "bun");
    Show(second->node, sheet, "tea");
    EXPECT_EQ(loads, 1);
    // The entry is 32 wide from x = 48, but only 64 - 48 = 16 pixels exist, so the sprite is cut
    // to 16.
    EXPECT_EQ(second->sprite->rect, (Rect{48, 0, 16, 32}));
    // Held weakly, so that the test itself does not keep the texture alive.
    const std::weak_ptr<Texture> texture = first->sprite->texture;

    first->node->Destroy();
    Step(2);
    // One texture of 64 by 64 pixels at 4 bytes each is still counted, because the second image
    // uses it.
    EXPECT_EQ(DynamicAssetManager::Instance()->GetUsedMemories(), 64 * 64 * 4);
    second->node->Destroy();
    Step(2);
    EXPECT_TRUE(texture.expired());

    Show(Make<Image>()->node, sheet, "bun");
    EXPECT_EQ(loads, 2);
}

TEST_F(DynamicAssets, ASweptTextureLeavesMemoryWithoutAGeneralUnloadUnlessItIsStillHeld) {
    DynamicAssetManager::LoadTextureDelegate = &Resources::Load<Texture>;
    const auto cache = DynamicAssetManager::Instance();
    cache->isAutoCallVessaReleaseEnabled = false;
    // A weak pointer leaves the cache as the holder of this texture, while the next one is also
    // held by the test.
    const std::weak_ptr<Texture> dropped = cache->GetTexture("UI/Launch/logo", false, "me");
    const Asset<Texture> held = cache->GetTexture("UI/Loading/bg", false, "me");
    // A user is removed by the texture's instance id, so the pointer has to be locked while the
    // cache still keeps the texture.
    cache->RemoveTexture(dropped.lock()->InstanceId(), "me");
    cache->RemoveTexture(held->InstanceId(), "me");
    Step(2);
    EXPECT_TRUE(dropped.expired());
    // Getting the same object back shows that the sweep did not unload a texture that is held
    // elsewhere.
    EXPECT_EQ(Resources::Load<Texture>("UI/Loading/bg"), held);
}

TEST_F(DynamicAssets, ATextureGivenForBothWritabilitiesIsOneEntryAndEntriesKeepTheirOrder) {
    const Asset<Texture> shared = Texture::FromPixels(Pixels::Filled(64, 64, {}), "shared");
    DynamicAssetManager::LoadTextureDelegate = [&](const std::string& path) {
        ++loads;
        return path == "shared" ? shared : Texture::FromPixels(Pixels::Filled(64, 64, {}), path);
    };
    const auto cache = DynamicAssetManager::Instance();
    cache->GetTexture("zebra", false, "1");
    cache->GetTexture("shared", false, "1");
    // The writable flag is part of the key, so this calls the delegate a third time, yet it
    // returns the texture that is already there.
    cache->GetTexture("shared", true, "2");
    // User "1" leaves the read-only key, but user "2" still holds the same texture through the
    // writable one.
    cache->RemoveTexture(shared->InstanceId(), "1");
    Step(2);
    EXPECT_EQ(cache->GetTexture("shared", false, "3"), shared);
    EXPECT_EQ(loads, 3) << "the other key's reference kept it";

    const std::string status = cache->LogStatusInfo();
    // "zebra" was asked for first and must be listed first; sorting by name would put "shared"
    // ahead of it.
    EXPECT_LT(status.find("zebra"), status.find("shared")) << status;
}

TEST_F(DynamicAssets, AChangeOfSheetShowsTheNewTextureAndLetsGoOfTheOld) {
    const auto image = Make<Image>();
    Show(image->node, Sheet("first"), "bun");
    Show(image->node, Sheet("second"), "bun");
    EXPECT_EQ(image->sprite->texture->name, "second");
    Step(2);
    // The memory of a single texture remains, so the first one has gone although its node still
    // lives.
    EXPECT_EQ(DynamicAssetManager::Instance()->GetUsedMemories(), 64 * 64 * 4);
}

TEST_F(DynamicAssets, ANewSheetForgetsTheSpriteAndTheEntryGivesRectAndPivot) {
    const auto image = Make<Image>();
    const Ref<DynamicAsset> asset = image->node->Add<DynamicAsset>();
    EXPECT_EQ(asset->SpriteRect(), Rect{});
    EXPECT_EQ(asset->Pivot(), Vec2(0.5f));
    const Asset<DynamicAssetData> sheet = Sheet("Pictures/food");
    // The sheet already has a "tea", and the lookup must give the pivot set through this second
    // Add.
    sheet->Add("tea", {48, 0, 32, 32}, "", 300, 200).pivot = {0, 1};
    asset->SetDynamicAssetData(sheet);
    EXPECT_EQ(loads, 1);
    asset->SetSpriteName("tea");
    // The component reports the entry's rectangle as listed, 32 wide, not the clipped one that a
    // sprite gets.
    EXPECT_EQ(asset->SpriteRect(), (Rect{48, 0, 32, 32}));
    EXPECT_EQ(asset->Pivot(), Vec2(0, 1));
    // Setting the sheet that is already there keeps the name; only a different sheet clears it.
    asset->SetDynamicAssetData(sheet);
    EXPECT_EQ(asset->SpriteName(), "tea");
    asset->SetDynamicAssetData(Sheet("Pictures/other"));
    EXPECT_EQ(asset->SpriteName(), "");
    EXPECT_EQ(loads, 2);
    // Without a name, once an entry has been remembered, the rectangle is that of the entry that the rule gives.
    ASSERT_TRUE(Sheet("Pictures/other")->RectAt(0));
    EXPECT_EQ(asset->SpriteRect(), Sheet("Pictures/other")->GetSpriteInfo("")->rect);
    EXPECT_NE(asset->SpriteRect(), Rect{});

    EXPECT_EQ(sheet->GetImageName(), "food");
    EXPECT_EQ(sheet->GetSprite("bun", asset->MainTexture())->rect, (Rect{0, 0, 32, 32}));
    // An unknown name gives no sprite here, whereas GetSpriteInfo falls back to another entry.
    EXPECT_FALSE(sheet->GetSprite("cake", asset->MainTexture()));
}

TEST_F(DynamicAssets, TheClearSpriteIsTransparentAndUnreferencedTexturesAreLetGo) {
    const Asset<Sprite> clear = DynamicAssetManager::transparentSprite();
    EXPECT_EQ(clear, DynamicAssetManager::transparentSprite());
    EXPECT_EQ(clear->texture->ReadPixels().rgba, Pixels::Filled(2, 2, {1, 1, 1, 0}).rgba);
    EXPECT_EQ(clear->pivot, Vec2(0));

    const auto image = Make<Image>();
    Show(image->node, Sheet("first"), "bun");
    // With its only user destroyed, the texture is left for the two routines to let go, and the
    // count must fall to zero.
    image->node->Destroy();
    Routines::Start(kNoOwner, DynamicAssetManager::Instance()->UnloadAllUnreferencedTextures());
    Routines::Start(kNoOwner, DynamicAssetManager::Instance()->DisposeDynamicAsset());
    Step(2);
    EXPECT_EQ(DynamicAssetManager::Instance()->GetUsedMemories(), 0);
}

TEST_F(DynamicAssets, EachKindOfVisualIsFilledSizedAndMoved) {
    BinaryImageSettingAsset::Instance().isAutoSetOffset = true;
    const auto sheet = Sheet("food");
    // At 200 pixels per unit, the original size of 300 by 200 is shown at half, which gives the
    // 150 by 100 expected below.
    sheet->sprites[0].pixelsPerUnit = 200;
    // The trimmed rectangle has its centre at (60, 30) and the full picture at (50, 50), so the
    // visual has to move by (10, -20).
    sheet->trimInfo = {100, 100, {50, 20, 20, 20}};

    for (const bool isRaw : {false, true}) {
        const auto image = Make<Image>();
        // An image that already has a plain texture is filled through that texture and not through
        // a sprite.
        if (isRaw) image->texture = Texture::White();
        const auto asset = image->node->Add<DynamicAsset>();
        // Set before Show, which finds this component and loads with these options.
        asset->isAutoNativeSize = asset->useOriginSize = true;
        Show(image->node, sheet, "bun");
        EXPECT_EQ((isRaw ? image->texture : image->sprite->texture)->name, "food");
        EXPECT_EQ(image->node->Size(), Vec2(150, 100));
        EXPECT_EQ(image->node->AnchoredPosition(), Vec2(10, -20));
    }

    // At its native size, a plain texture keeps its anchors, and takes the entry's pixels per unit.
    const auto raw = Make<Image>();
    raw->texture = Texture::White();
    raw->node->SetAnchors(Vec2(0.25f), Vec2(0.75f));
    raw->node->Add<DynamicAsset>()->isAutoNativeSize = true;
    Show(raw->node, sheet, "bun");
    EXPECT_EQ(raw->node->AnchorMax(), Vec2(0.75f));
    EXPECT_EQ(raw->node->Size(), Vec2(32, 32));

    const Ref<Node> flat = Make<SpriteRenderer>()->node;
    flat->SetLocalPosition({1, 1, 3});
    flat->SetLocalScale(2);
    Show(flat, sheet, "bun");
    // The offset of (10, -20) pixels becomes (0.1, -0.2) units, and the scale of 2 doubles it: x
    // is 1 + 0.2, y is 1 - 0.4, and z stays 3.
    EXPECT_LT(glm::distance(flat->LocalPosition(), Vec3(1.2f, 0.6f, 3)), 1e-5f);

    const auto mesh = Make<MeshRenderer>();
    mesh->materials = {Material::Create()};
    mesh->node->Add<DynamicAsset>()->materialIndex = 0;
    Show(mesh->node, sheet, "bun");
    EXPECT_EQ(mesh->SharedMaterial()->MainTexture()->name, "food");
}

TEST_F(DynamicAssets, ANamelessEntryWinsAndAnUnknownNameGetsTheFirst) {
    const auto sheet = Sheet("food");
    EXPECT_EQ(sheet->GetSpriteInfo("cake")->name, "bun");
    // Both "T" and "a" occur in "tea" and neither in "bun", so the search takes the words one by
    // one and ignores case and the doubled space.
    EXPECT_EQ(sheet->GetListOfSprites("T  a"), std::vector{sheet->RectAt(1)});
    sheet->Add("", {}, "", 0, 0);
    EXPECT_EQ(sheet->GetSpriteInfo("tea")->name, "");
    // Removing "bun" and the nameless entry leaves "tea" alone, which then answers for the missing
    // "bun" as the first entry.
    sheet->Remove({sheet->RectAt(0), sheet->RectAt(2)});
    EXPECT_EQ(sheet->GetSpriteInfo("bun")->name, "tea");
}

TEST_F(DynamicAssets, ABakedSheetCutsTheSameSpriteAsTheBaker) {
    // The sheet's texture has to come from the real package here, so that it can be the same
    // object as the baked sprite's.
    DynamicAssetManager::LoadTextureDelegate = [](const std::string& path) {
        return ResourcesManager::Load<Texture>(path);
    };
    const auto image = Make<Image>();
    Show(image->node, ResourcesManager::Load<DynamicAssetData>("UI/Kit/kit_Atlas_dynamic.asset"), "panel");
    const auto baked = ResourcesManager::Load<Sprite>("UI/Kit/kit_Atlas/panel");
    EXPECT_EQ(image->sprite->texture, baked->texture);
    EXPECT_EQ(image->sprite->rect, baked->rect);
    EXPECT_EQ(image->sprite->border, baked->border);
    EXPECT_EQ(image->sprite->CanvasSize(), baked->CanvasSize());
}

}  // namespace
}  // namespace lk
