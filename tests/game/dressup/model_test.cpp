/*
 * Checks how the shopkeeper is dressed, from an item key to the model, material and colours that
 * she ends up with. Most tests create her through the fixture in one of three starting states, put
 * items on by key, and then read two maps: the data map gives the model worn in each category, the
 * icon map the number of the item chosen. Outfits pass from one girl to another through Prefs.
 * Other tests cover colour shaders, the merging of meshes, the star bonus and the makeover offer,
 * partly without the fixture.
 */
#include "game/dressup/model.h"

#include "assets/resources_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/blueprint.h"
#include "engine/storage/prefs.h"
#include "game/dressup/p002.h"
#include "game/dressup/popups/model_transform_panel.h"
#include "game/dressup/recolor/color_shader.h"
#include "game/dressup/recolor/color_shader_data.h"
#include "game/dressup/recolor/color_shader_manager.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/frame_test.h"
#include "game/frame/state/vn_game_manager_tessel.h"
#include "support/log_lines.h"

namespace lk {
namespace {

using State = Model::ModelDefaultState;

// Creates a girl and lets the starting outfit of her state load before the extra items go on, so
// that an item replaces what the state brought. No step follows the items: tests rely on them
// being on when LoadDressWithKey returns.
class Shopkeeper : public FrameTest {
protected:
    Ref<Model> Make(State state, const std::vector<std::string>& items = {}) {
        const Ref<Model> girl = GameUtil::CreateShopkeeper(Node::Create("marker", Node::Create("room")), state, true);
        Step(0.5f);
        for (const std::string& key : items) girl->LoadDressWithKey(key);
        return girl;
    }
    static bool ShowsUnderdress(Ref<Model> girl) { return girl->node->FindDeep("pr_Spine")->IsActive(); }
};

TEST_F(Shopkeeper, WearsOnlyWhatSheIsGivenAndADressHidesTheUnderdress) {
    const Ref<Model> girl = Make(State::None, {"hair_2", "hat_1"});
    // A number that the wardrobe has no dress for must leave no entry behind.
    girl->LoadDress("dress", 99);
    Faults::Forget();
    EXPECT_FALSE(girl->GetDataMap().Contains("dress"));

    girl->LoadDressWithKey("dress_1");
    EXPECT_FALSE(ShowsUnderdress(girl));
    girl->RemoveAllDress();
    EXPECT_TRUE(girl->GetDataMap().empty());
    EXPECT_FALSE(girl->GetDressObjByCategory("dress"));

    // Material slot 1 must keep its very material when the skin changes.
    const auto underdress = girl->node->FindDeep("pr_Spine")->Get<MeshRenderer>();
    const Asset<Material> linen = underdress->materials.at(1);
    girl->LoadDressWithKey("skin_6");
    EXPECT_EQ(underdress->materials.at(1), linen);
}

TEST_F(Shopkeeper, AnItemKeyLeadsToItsModelAndColourway) {
    const Ref<Model> girl = Make(State::Default, {"dress_11", "Shair_2", "hat_3", "hat_0", "hat", "shoes_99"});
    // The two maps differ where a model comes in several colours: dress_11 is model 8. After
    // hat_3, hat_0 and a hat without a number, no hat is worn, while the icon map keeps a 0 for
    // it. shoes_99 gets into neither map.
    EXPECT_EQ(girl->GetDataMap(), (OutfitMap{{"dress", 8}, {"face", 1}, {"skin", 1}, {"Shair", 2}}));
    EXPECT_EQ(girl->GetIconDataMap(), (OutfitMap{{"dress", 11}, {"face", 1}, {"skin", 1}, {"Shair", 2}, {"hat", 0}}));

    const auto dress = girl->GetDressObjByCategory("dress")->Get<SkinnedMeshRenderer>();
    EXPECT_EQ(dress->materials[0]->MainTexture(),
              ResourcesManager::Load<Texture>("Entities/Character/Texture/pr_dress08s_d"));
    // Clothes use the body's own bones, so they follow it in every pose.
    EXPECT_EQ(dress->bones, girl->pr_Body->Get<SkinnedMeshRenderer>()->bones);
}

TEST_F(Shopkeeper, AMakeoverChangesOnlyWhatItBrings) {
    // The first girl saves her whole outfit. The second wears three items only and saves with
    // ReplaceDataToFile, which overwrites those categories and keeps the others. The hat, which is
    // new, goes to the end of the list.
    Make(State::Default, {"shoes_3"})->SaveDataToFile();
    Make(State::None, {"hat_2", "Shair_4", "dress_13"})->ReplaceDataToFile();
    EXPECT_EQ(Prefs::GetString("dressInfos"), "#dress#face#Shair#skin#shoes#hat");

    const Ref<Model> girl = Make(State::Dressed);
    // Face, skin and shoes come from the first save; hat, Shair and dress from the second.
    // dress_13 was saved as an item, so she wears model 4 while the icon map says 13 and the
    // colour index is 1.
    EXPECT_EQ(girl->GetDataMap(),
              (OutfitMap{{"dress", 4}, {"face", 1}, {"Shair", 4}, {"skin", 1}, {"shoes", 3}, {"hat", 2}}));
    EXPECT_EQ(girl->GetIconDataMap().ValueOr("dress"), 13);
    EXPECT_EQ(girl->GetChangeColorIndex(), 1);
}

// Only the dress has a model 0.
TEST_F(Shopkeeper, ASaveWithoutNumbersLeavesHerInTheDressOfNumberNought) {
    // The list holds category names only, and each number sits in Prefs under the category's own
    // name. None is set here, so the dress comes on as 0 and the hat and hair stay off.
    Prefs::SetString("dressInfos", "#hat#dress#hair");
    EXPECT_EQ(Make(State::Dressed)->GetDataMap(), (OutfitMap{{"dress", 0}}));
}

// Whatever the wardrobe lacks is asked for, logged as missing and left off, and the rest of the outfit still comes on.
TEST_F(Shopkeeper, WhatASaveNamesThatTheWardrobeLacksIsLoggedAndLeftOff) {
    // Made before the girl, so that it catches the lines logged while her outfit loads.
    const LogLines log;
    Prefs::SetString("dressInfos", "#cape#dress#face#hat");
    Prefs::SetInt("cape", 2);
    Prefs::SetInt("dress", 99);
    Prefs::SetInt("face", 1);
    Prefs::SetInt("hat", 99);
    const Ref<Model> girl =
        GameUtil::CreateShopkeeper(Node::Create("marker", Node::Create("room")), State::Dressed, true);
    bool isOn = false;
    // Set before any step, which is why the girl is not created through Make: that would step past
    // the end of loading. The callback must come even though three of the four items are missing.
    girl->loadOverCallBack = {girl, [&isOn] { isOn = true; }};
    Step(0.5f);
    Faults::Forget();
    EXPECT_TRUE(isOn);
    EXPECT_EQ(girl->GetDataMap(), (OutfitMap{{"face", 1}}));
    // Numbers are padded to two digits in model names, so cape 2 is asked for as pr_cape02, and
    // just once.
    for (const char* model : {"pr_cape02", "pr_dress99", "pr_hat99"}) {
        EXPECT_EQ(log.Count(fmt::format("can't find:Entities/Character/Blueprint/{}", model)), 1) << model;
    }
}

TEST_F(Shopkeeper, OutsideTheRestaurantAnAnimationIsNotInterruptedUnlessForced) {
    const Ref<Model> girl = Make(State::Default);
    const Ref<Animator> animator = girl->node->Get<Animator>();
    int ends = 0;
    girl->PlayAnimation(AnimationName::anihair);
    // Ignored, as anihair is still playing. The call with true as its last argument does break in.
    girl->PlayAnimation(AnimationName::anideco);
    EXPECT_EQ(animator->CurrentClipName(), "anihair");
    girl->PlayAnimation(AnimationName::anidress, false, {girl, [&] { ++ends; }}, 0, true);
    EXPECT_EQ(animator->CurrentClipName(), "anidress");
    Step(10);
    // With the forced clip over, she is back in her idle loop and its callback has run exactly
    // once.
    EXPECT_EQ(animator->CurrentState(), "aniIdle01Loop");
    EXPECT_EQ(ends, 1);
}

TEST_F(Shopkeeper, HairHuesDependOnThePage) {
    // Changes the loaded row in place, so that the test knows the numbers it starts from. The same
    // row is then used for both pages.
    const_cast<HairConfig&>(HairConfigByte::At("hair_1")).property = "_GradientA:100__GradientB:200#_Boost:0.25";
    // On P002 a _GradientA of 100 comes out as 115, on P001 as -50. _GradientB goes from 200 to
    // 140 on both, and _Boost passes unchanged.
    for (const auto& [page, hueA] : {std::pair(PageNumber::P002, 115.0f), {PageNumber::P001, -50.0f}}) {
        PBase::s_curRunGameNumber = page;
        const Model::Materials shared{Material::Create(), Material::Create()};
        const Model::Materials own = Model::ChangeColor(shared, "hair_1", 1, false);
        EXPECT_FLOAT_EQ(own[1]->GetFloat("_GradientA"), hueA);
        EXPECT_FLOAT_EQ(own[1]->GetFloat("_GradientB"), 140);
        EXPECT_FLOAT_EQ(own[1]->GetFloat("_Boost"), 0.25f);
        // Only slot 1 is recoloured, and on a copy: slot 0 is still the shared material, and the
        // shared slot 1 has gained no _Boost.
        EXPECT_TRUE(own[0] == shared[0] && !shared[1]->FindVector("_Boost"));
        EXPECT_EQ(Model::ChangeColor(shared, "skin_99", 0, false)[0]->IsCutout(), page == PageNumber::P001);
    }
}

TEST(ShoeMaterials, AreNamedByNumberOrderAndType) {
    using enum ColorShaderType;
    // A name cannot be built from the shoes' number alone, as some borrow another model's
    // material: pr_shoes09 in order 1 takes pr_shoes08_a and adds its own number, giving
    // pr_shoes08_a_9, while pr_shoes19 has its own in order 1 but borrows from pr_shoes23 in order
    // 0.
    for (const auto& [shoes, order, type, name] : {std::tuple("pr_shoes02", 0, None, "pr_dress02"),
                                                   {"pr_shoes08", 1, None, "pr_shoes08_a"},
                                                   {"pr_shoes09", 1, LinearGradientHSL, "pr_shoes08_a_9"},
                                                   {"pr_shoes19", 0, LinearGradientHSL, "pr_shoes23_19"},
                                                   {"pr_shoes19", 1, LinearGradientHSL, "pr_shoes19_a"},
                                                   {"pr_shoes23", 0, None, "pr_shoes16"}}) {
        EXPECT_EQ(Model::GetShoesMaterialName(shoes, order, type), name);
    }
}

TEST(ColourShaderData, ACloneKeepsTheSevenTunedValuesAndNothingElse) {
    ColorShaderData tuned(0.3f, 40, 0.8f, 1.2f, 10, 200, ColorShaderType::TransparentCastShadowShiny);
    // From here on, fields that a clone must not carry over. They are set so that a clone which
    // did would show it.
    tuned.AlphaCutoff = 0.1f;
    tuned.Smoothness = tuned.SmoothnessScale = tuned.Metallic = 0.7f;
    tuned.BaseColor = {1, 0, 0, 1};
    tuned.IsValid = true;

    const ColorShaderData copy = tuned.Clone();
    EXPECT_EQ(std::tuple(copy.LightUpRatio, copy.Hue, copy.Saturation, copy.Brightness, copy.HueGradientA,
                         copy.HueGradientB, copy.ShaderType),
              std::tuple(0.3f, 40, 0.8f, 1.2f, 10, 200, ColorShaderType::TransparentCastShadowShiny));
    const ColorShaderData plain;
    EXPECT_EQ(copy.AlphaCutoff, plain.AlphaCutoff);
    EXPECT_EQ(copy.BaseColor, plain.BaseColor);
    EXPECT_EQ(std::tuple(copy.Smoothness, copy.SmoothnessScale, copy.Metallic, copy.IsValid),
              std::tuple(0.0f, 0.0f, 0.0f, false));
}

TEST(OutfitBonus, RisesWithTheStarsUpToFortyEight) {
    // Tries both ends of each band of sixteen stars: 16 still give 0.05 and 17 give 0.1. Past 48
    // the bonus drops to nothing, as with no stars.
    for (const auto& [stars, ratio] :
         {std::pair(0, 0.0f), {1, 0.05f}, {16, 0.05f}, {17, 0.1f}, {32, 0.1f}, {33, 0.2f}, {48, 0.2f}, {49, 0.0f}}) {
        EXPECT_EQ(P002::BonusRatio(stars), ratio) << stars;
    }
}

TEST_F(Shopkeeper, TheMakeoverOffersWhatIsLeftToWin) {
    // Marks all items whose key starts with `prefix` as owned, except dress_8, and returns the
    // offer that the panel then saves, or an empty text if it has nothing to show. Ownership adds
    // up from call to call, so the order of the calls below matters. The match is exact: "hair"
    // leaves the Shair items alone.
    const auto offerOnceOwning = [](std::string_view prefix) {
        for (const ScrollItemsConfig& item : ScrollItemsConfigByte::Rows()) {
            if (item.key.starts_with(prefix) && item.key != "dress_8") VNGameManagerTessel::setItemGetted(item.key);
        }
        return ModelTransformPanel::CheckNeed2Show() ? Prefs::GetString(ModelTransformPanel::saveKey) : "";
    };
    offerOnceOwning("dress");
    EXPECT_EQ(offerOnceOwning("hair"), "dress_8#Shair_2");
    // With the Shair items gone too, hat_4 takes their place and hair_1 joins, although the items
    // starting with "hair" were marked before.
    EXPECT_EQ(offerOnceOwning("Shair"), "dress_8#hat_4#hair_1");
    EXPECT_EQ(offerOnceOwning(""), "dress_8#hair_1");
    // The empty prefix has already marked everything else, so once dress_8 is owned no offer is
    // left.
    VNGameManagerTessel::setItemGetted("dress_8");
    EXPECT_EQ(offerOnceOwning(""), "");
}

TEST_F(Shopkeeper, CombinedMeshesStayWhereTheyWere) {
    const Ref<Model> girl = Make(State::Default, {"shoes_1"});
    // Positions are compared as posed, and no tick comes in between, so both sides see the same
    // pose.
    girl->node->Get<Animator>()->ApplyPose();
    const auto dress = girl->GetDressObjByCategory("dress")->Get<SkinnedMeshRenderer>();
    const auto shoes = girl->GetDressObjByCategory("shoes")->Get<SkinnedMeshRenderer>();
    Model::CombineObject(girl->node, {dress, shoes});

    const auto both = girl->node->Get<SkinnedMeshRenderer>();
    ASSERT_EQ(both->mesh->parts.size(), 2u);
    EXPECT_EQ(both->materials[1], shoes->materials[0]);
    // Parts follow the order of the renderers passed in, so part 1 is the shoes. Vertex numbers
    // may shift in the merged mesh, so the test goes through the first index on each side and
    // compares where the vertex ends up.
    const std::uint32_t corner = both->mesh->indices[both->mesh->parts[1].firstIndex];
    EXPECT_EQ(both->PosedVertices()[corner].position, shoes->PosedVertices()[shoes->mesh->indices[0]].position);
}

TEST_F(Shopkeeper, GearIsBoundToHerOwnBonesAndReplacesTheLast) {
    const Ref<Model> girl = Make(State::Default);
    const auto gearOf = [](const char* name) {
        return ResourcesManager::Load<Blueprint>(fmt::format("Entities/Character/Blueprint/{}", name));
    };
    // Counted before any gear goes on, to show at the end that neither piece is left hanging under
    // her as a node.
    const int children = girl->node->ChildCount();
    girl->GenerateCombineCharacter(*gearOf("pr_dress02"));
    Tick();
    EXPECT_EQ(girl->node->Get<SkinnedMeshRenderer>()->bones, girl->pr_Body->Get<SkinnedMeshRenderer>()->bones);

    const Ref<Node> gear = gearOf("pr_dress03")->Instantiate(girl->node);
    const auto cloth = gear->GetInChildren<SkinnedMeshRenderer>();
    // A copy, taken before ChangeGear uses up the gear.
    const Model::Materials materials = cloth->materials;
    // A bone whose name she has no match for must fall back to her own root node.
    cloth->bones.back()->name = "a bone that she lacks";
    girl->ChangeGear(0, gear);
    Tick();
    const auto combined = girl->node->Get<SkinnedMeshRenderer>();
    EXPECT_EQ(combined->materials, materials);
    EXPECT_EQ(combined->bones.back(), girl->node);
    EXPECT_EQ(girl->node->ChildCount(), children);
}

TEST_F(Shopkeeper, AColourShaderTakesItsMeshOverOnce) {
    const Ref<Node> cloth = Node::Create("cloth");
    const Asset<Material> plain = Material::Create();
    cloth->Add<MeshRenderer>()->materials = {plain, plain};
    Model::Materials reported;
    // Set before the component is added, so that no report is missed.
    ColorShader::OnRendererFound = {cloth, [&](Asset<Material> found) { reported.push_back(found); }};
    const Ref<ColorShader> recolor = cloth->Add<ColorShader>();
    ColorShaderData data;
    data.Hue = 40;
    recolor->InitWithShaderData(data);
    recolor->SwitchShader(ColorShaderType::TransparentCastShadowShiny);
    // Switching to None keeps the last real shader, as the final check shows.
    recolor->SwitchShader(ColorShaderType::None);

    const Asset<Material> own = recolor->ShaderMaterial();
    // Two slots shared one material and the shader was switched twice, yet the original is
    // reported once and a single material of the component's own replaces both slots.
    EXPECT_THAT(reported, testing::ElementsAre(plain));
    EXPECT_THAT(cloth->Get<MeshRenderer>()->materials, testing::ElementsAre(own));
    EXPECT_EQ(own->GetFloat("_Hue"), 40);
    EXPECT_EQ(own->shader, ColorShaderManager::GetInstance()->GetShader(ColorShaderType::TransparentCastShadowShiny));
}

}  // namespace
}  // namespace lk
