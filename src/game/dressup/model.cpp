/*
 * Builds the character, dresses her by item key or model number, and plays her animations. An item
 * key is looked up to get a model number and colourway; LoadDress then takes the category off or
 * sends it to the face texture, the skin materials or an instantiated object that Fit attaches.
 * Maps by category hold the worn nodes, the model numbers and the item indexes, and LoadDress
 * leaves the last of these to ChangeDressIconData. The parts must be bound and Init called before
 * anything is put on.
 */
#include "game/dressup/model.h"

#include "assets/resources_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/blueprint.h"
#include "engine/time/time.h"
#include "game/dressup/skeleton/skin2_skeleton_util.h"
#include "game/dressup/skeleton/spring_skeleton.h"
#include "game/frame/animation/animator_controller.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/page/p_base.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/outfit.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/values.h"

namespace lk {

LK_COMPONENT(Model);

using namespace DressCategory;

namespace {

constexpr const char* kBodyBlueprint = "Entities/Character/Blueprint/pr_Body";
constexpr float kFidgetSeconds = 8;
constexpr float kHatForward = 0.038f;

void SetSortingBelow(Ref<Node> root, Sorting sorting) {
    for (const Ref<Drawable> drawable : root->GetAllInChildren<Drawable>(Search::All)) drawable->sorting = sorting;
}

void FitShoes(MeshRenderer& renderer, int number) {
    auto& materials = renderer.materials;
    materials = Model::ChangeShoesColor(materials.size(), DressKey(kShoes, number)).value_or(materials);
    // For these two models the first two materials trade places, whether they were recoloured or
    // are the blueprint's own.
    if ((number == 14 || number == 29) && materials.size() > 1) std::swap(materials[0], materials[1]);
}

// The item's name is the key of the placement table, so it must be set before this call. An item
// without a row sits exactly on the anchor. With a PosZ of 0.1 and the hat's forward of 0.038, the
// local z becomes 0.138.
void HangFrom(Ref<Node> anchor, Ref<Node> item, float forward = 0) {
    item->SetParent(anchor);
    item->SetLocalPosition({});
    if (const DressConfig* place = DressConfigByte::Tem(item->name)) {
        item->SetLocalPosition({place->PosX, place->PosY, place->PosZ + forward});
        item->SetLocalRotation(Euler(place->RotateX, place->RotateY, place->RotateZ));
    }
}

}  // namespace

Ref<Model> GameUtil::CreateShopkeeper(Ref<Node> sceneNpc, Model::ModelDefaultState defaultState,
                                      bool isDressCopyMaterial) {
    const Ref<Node> parent = sceneNpc ? sceneNpc->Parent() : FindSceneNode("GameView");
    const Ref<Node> body = InstantiateDumpByResources(kBodyBlueprint, parent);
    if (!body) return {};
    if (sceneNpc) {
        body->SetLocalPosition(sceneNpc->LocalPosition());
        body->SetLocalRotation(sceneNpc->LocalRotation());
        body->SetLocalScale(sceneNpc->LocalScale());
    }

    // The parts are bound before Init, because Init may start a routine that dresses them.
    if (!body->Get<Model>()) body->Add<Model>()->BindParts();
    const Ref<Model> model = body->Get<Model>();
    model->Init(defaultState, isDressCopyMaterial);
    return model;
}

void Model::Describe(Fields& f) {
    f("mBoneRoot", mBoneRoot);
    f("pr_Face", pr_Face);
    f("pr_Body", pr_Body);
    f("pr_Spine", pr_Spine);
    f("pr_Thigh", pr_Thigh);
    f("pr_UpperArm", pr_UpperArm);
    f("hatPos", hatPos);
    f("waistPos", waistPos);
    f("hairPos", hairPos);
    f("wingPos", wingPos);
    f("earringLPos", earringLPos);
    f("earringRPos", earringRPos);
}

void Model::BindParts() {
    mBoneRoot = node;
    pr_Body = node->FindDeep("pr_Body");
    pr_Face = Common::FindComponent<SkinnedMeshRenderer>(node, "pr_Face");
    pr_Spine = Common::FindComponent<SkinnedMeshRenderer>(node, "pr_Spine");
    pr_Thigh = Common::FindComponent<SkinnedMeshRenderer>(node, "pr_Thigh");
    pr_UpperArm = Common::FindComponent<SkinnedMeshRenderer>(node, "pr_UpperArm");
    hatPos = node->FindDeep("location_hat");
    waistPos = node->FindDeep("location_waist");
    hairPos = node->FindDeep("location_Hair");
    wingPos = node->FindDeep("location_wing");
    earringLPos = node->FindDeep("Earring_l_02");
    earringRPos = node->FindDeep("Earring_r_02");
}

void Model::Init(ModelDefaultState state, bool isDressCopyMaterial) {
    if (std::exchange(isInit, true)) return;
    IsDressCopyMaterial = isDressCopyMaterial;
    animatorController = AnimatorController::Get(node);
    animator = node->Get<Animator>();

    // With None the model counts as initialised, so LoadDress works, but no outfit is started and
    // loadOverCallBack is not run. Dressed with nothing saved falls back to the default outfit.
    if (state == ModelDefaultState::None) return;
    const OutfitMap saved = state == ModelDefaultState::Dressed ? ReadSavedOutfit() : OutfitMap();
    Start(saved.empty() ? WearDefaultOutfit() : WearSavedOutfit(saved));
}

void Model::SetSorting(Sorting sorting) { SetSortingBelow(node, sorting); }

Routine Model::WearDefaultOutfit() {
    // The item indexes are recorded before the first wait, so GetIconDataMap already has all four
    // while hair and skin are still a frame away.
    for (const char* category : {kDress, kFace, kHair, kSkin}) ChangeDressIconData(category, 1);
    LoadDress(kDress, 1);
    LoadDress(kFace, 1);
    co_await NextFrame();
    LoadDress(kHair, 1);
    LoadDress(kSkin, 1);
    loadOverCallBack();
}

Routine Model::WearSavedOutfit(OutfitMap numbers) {
    // Shared with the load callbacks, which may run after the loop has moved on. It starts at the
    // number of categories and each takes one off: with three saved it goes 3, 2, 1, 0, and then
    // the wait below ends.
    const auto missing = std::make_shared<size_t>(numbers.size());
    for (const auto& [category, number] : numbers) {
        const auto wear = [this, missing, category, number] {
            LoadDress(category, number, category == kDress ? SavedDressColor(number) : 0);
            --*missing;
        };
        // A number of 0 or less gives an empty path, for which WhenLoaded runs `wear` at once.
        // LoadDress then removes the category, or puts on model 0 if it is the dress.
        const std::string path = number > 0 ? GameUtil::GetDressItemPathWithKey("", category, number) : "";
        // An asset that fails to load is asked for once more, and logged as missing, and still counts: else one missing
        // piece of the saved outfit would keep the dress-up page's girl hidden for good.
        WhenLoaded(category, path, {this, wear}, {this, wear});
        co_await NextFrame();
    }
    co_await Until{[missing] { return *missing == 0; }};
    loadOverCallBack();
}

// The face is a texture and the other categories are blueprints. The loaded asset is not passed to
// `then`, which asks for it again by path when it dresses her.
void Model::WhenLoaded(const std::string& category, const std::string& path, Action then, Action orElse) {
    const Callback<const std::string&> failed{this, [orElse](const std::string&) { orElse(); }};
    if (path.empty()) {
        then();
    } else if (category == kFace) {
        ResourcesManager::LoadPromise<Texture>(path).Then({this, then}).Catch(failed);
    } else {
        ResourcesManager::LoadPromise<Blueprint>(path).Then({this, then}).Catch(failed);
    }
}

void Model::LoadItem(const std::string& itemKey, Action then) {
    // The key is captured by value, since the load may finish after the caller's string is gone.
    // `then` also runs when LoadDressWithKey finds nothing to wear.
    const auto wear = [this, itemKey, then] {
        LoadDressWithKey(itemKey);
        then();
    };
    WhenLoaded(GameUtil::CategoryOf(itemKey), GameUtil::GetDressItemPathWithKey(itemKey), {this, wear});
}

void Model::LoadDressWithKey(const std::string& itemKey) {
    const std::vector<std::string> parts = Strings::Split(itemKey, "_");
    const std::optional<int> index = parts.size() > 1 ? Strings::ParseInt(parts[1]) : std::nullopt;
    const ScrollItemsConfig* item = ScrollItemsConfigByte::Tem(itemKey);
    // "hat_3" splits into "hat" and 3, and the row of "hat_3" gives the model number. A key
    // without a number, or without a row, changes nothing. Index 0 may lack a row: it goes on as
    // model 0, which takes the category off or puts on dress 0.
    if (!index || (index != 0 && !item)) return;

    LoadDress(parts[0], item ? item->ModelNumber() : 0, item ? item->ColorVariant() : 0);
    ChangeDressIconData(parts[0], *index);
}

void Model::LoadDress(const std::string& category, int number, int changeColorIndex) {
    if (!isInit) return Log::Error("roleDress not init");
    if (number <= 0 && category != kDress) return RemoveDress(category);

    // Only the dress gets here with 0 or less, and a negative number is raised to 0.
    const std::string path = GameUtil::GetDressItemPathWithKey("", category, std::max(number, 0));
    if (category == kFace) {
        WearFace(path);
    } else if (category == kSkin) {
        WearSkin(DressKey(category, number));
    } else if (path.empty() || !WearObject(category, number, changeColorIndex, path)) {
        return;
    }
    // An object that could not be made has returned above, so the map keeps the number of what she
    // still wears.
    m_savedDataMap[category] = number;
}

void Model::WearFace(const std::string& texturePath) {
    pr_Face->OwnMaterial()->SetMainTexture(ResourcesManager::Load<Texture>(texturePath));
}

void Model::WearSkin(const std::string& key) {
    // Parts that a dress has hidden are recoloured too, so they match when a later dress shows
    // them.
    for (const Ref<SkinnedMeshRenderer> part : {pr_Body->Get<SkinnedMeshRenderer>(), pr_Spine, pr_Thigh, pr_UpperArm}) {
        part->materials = ChangeColor(part->materials, key, 0, false);
    }
}

bool Model::WearObject(const std::string& category, int number, int changeColorIndex, const std::string& path) {
    const Asset<Blueprint> blueprint = ResourcesManager::Load<Blueprint>(path);
    if (!blueprint) {
        Log::Error("can't find:{}", path);
        return false;
    }

    Ref<Node> item = blueprint->Instantiate(IsHair(category) ? hairPos : node);
    item->Visit(Search::All, [this](Node& each) { each.layer = node->layer; });
    SetSortingBelow(item, pr_Body->Get<MeshRenderer>()->sorting);
    if (mBoneRoot) {
        // A skinned item is replaced by the node that Skin2Skeleton answers, so naming and fitting
        // have to come after. Hair is not moved to the skeleton, even when it is skinned.
        if (!IsHair(category) && item->GetInChildren<SkinnedMeshRenderer>()) {
            item = Skin2SkeletonUtil::Skin2Skeleton(item, mBoneRoot)->node;
        }
        // Named before Fit, because HangFrom finds the placement and FitHair the colours by this
        // name.
        item->name = DressKey(category, number);
        Fit(item, category, number, changeColorIndex);
    } else {
        Log::Error("骨骼节点未绑定{}", node->name);
    }

    // The new node takes the slot before the old one is destroyed. For a category not worn before,
    // the previous node is empty.
    if (const Ref<Node> previous = std::exchange(mDressUpDic[category], item)) previous->DestroyNow();
    return true;
}

// Categories without a branch, such as earrings and the particle effect, stay where WearObject put
// them.
void Model::Fit(Ref<Node> item, const std::string& category, int number, int changeColorIndex) {
    if (IsHair(category)) {
        FitHair(item, category, number);
    } else if (category == kDress) {
        FitDress(*item->GetInChildren<MeshRenderer>(), number, changeColorIndex);
    } else if (category == kShoes) {
        FitShoes(*item->GetInChildren<MeshRenderer>(), number);
    } else if (category == kNeckdeco) {
        GameUtil::AddChildObj(wingPos, item);
    } else if (category == kHat) {
        HangFrom(hatPos, item, kHatForward);
    } else if (category == kWaist) {
        HangFrom(waistPos, item);
    }
}

void Model::FitHair(Ref<Node> item, const std::string& category, int number) {
    // Both kinds hang from the same anchor but have separate slots in mDressUpDic, so the exchange
    // in WearObject would leave the other kind on her.
    RemoveDress(OtherHair(category));

    Materials& materials = item->GetInChildren<MeshRenderer>()->materials;
    // A material whose name ends in "a" is that of the accessories.
    const size_t locks = category == kHair && materials.size() > 1 && materials[0]->name.ends_with("a") ? 1 : 0;
    // In the `kHair` category, when the first of two materials is the accessories', slot 1 is
    // recoloured. With a single material, or for `kLongHair`, it is slot 0.
    materials = ChangeColor(materials, item->name, locks, IsTransparentObj(category, number));

    if (category != kLongHair) return;
    if (const Ref<SpringSkeleton> springs = item->GetInChildren<SpringSkeleton>()) {
        // World scale is read once the item hangs from the body, so the body's own scale is
        // included.
        springs->SetScale(item->WorldScale().x);
        springs->SetEnable(true);
    }
}

void Model::FitDress(MeshRenderer& renderer, int number, int changeColorIndex) {
    m_changeColorIndex = changeColorIndex;
    // Model 3 loads "pr_dress03s_d" for colourway 1 and "pr_dress03_d" for any other.
    const Asset<Texture> texture = ResourcesManager::Load<Texture>(
        fmt::format("Entities/Character/Texture/pr_dress{:02}{}_d", number, changeColorIndex == 1 ? "s" : ""));
    for (size_t i = 0; i < renderer.materials.size(); ++i) {
        // The copy must be in its slot before OwnMaterial is asked for, or the texture would go on
        // the material that the copy replaces.
        if (IsDressCopyMaterial && renderer.materials[i]) renderer.SetMaterial(renderer.materials[i]->Copy(), i);
        renderer.OwnMaterial(i)->SetMainTexture(texture);
    }

    // This key starts with a capital, as in "Dress_3", unlike the category name. A dress without a
    // row leaves the parts as they were last shown or hidden.
    if (const ModelPartShowConfig* shown = ModelPartShowConfigByte::Tem(DressKey("Dress", number))) {
        ShowParts(shown->Spine, shown->Thigh, shown->UpperArm);
    }
}

void Model::ShowParts(bool spine, bool thigh, bool upperArm) {
    pr_Spine->node->SetActive(spine);
    pr_Thigh->node->SetActive(thigh);
    pr_UpperArm->node->SetActive(upperArm);
}

void Model::ChangeDressIconData(const std::string& category, int index) {
    // Only one kind of hair may have an index, just as FitHair lets only one be worn.
    if (IsHair(category)) m_savedIconDataMap.Erase(OtherHair(category));
    m_savedIconDataMap[category] = index;
}

// Takes model numbers in `newMap` and item indexes in `newDataMap`. Categories absent from
// `newMap` stay on. Nothing here waits, so the callback has run by the time this returns.
void Model::ChangeDataMap(const OutfitMap& newMap, int changeColorIndex, const OutfitMap& newDataMap, Action callback) {
    for (const auto& [category, number] : newMap) {
        LoadDress(category, number, category == kDress ? changeColorIndex : 0);
        ChangeDressIconData(category, newDataMap.ValueOr(category));
    }
    callback();
}

void Model::RemoveDress(const std::string& category) {
    if (const Ref<Node> worn = GetDressObjByCategory(category)) worn->DestroyNow();
    m_savedDataMap.Erase(category);
    mDressUpDic.Erase(category);
}

void Model::RemoveAllDress() {
    // Goes through a copy, because RemoveDress erases from the map being walked. Face and skin
    // have no node in it and therefore stay.
    for (const auto& [category, worn] : OrderedMap(mDressUpDic)) RemoveDress(category);
}

void Model::PlayAnimation(AnimationName name, bool loop, Action callback, int layer, bool force) {
    // Without an animator the callback runs at once, so a caller that waits for it can go on. A
    // request dropped further down does not run its callback.
    if (!animatorController || !animator) return callback();

    if (PBase::s_curRunGameNumber == PageNumber::P001) {
        if (!force && animator->CurrentClipName() == EnumName(name)) return;
        return AnimatorController::PlayeAniamtion(animator, name, callback, layer, loop);
    }

    if (!force && aniState != AnimationName::aniIdle01) return;
    aniState = name;
    const auto backToIdle = [this, callback] {
        // She counts as idle again before the callback runs, so the callback can start another
        // animation without forcing it.
        aniState = AnimationName::aniIdle01;
        AnimatorController::PlayeAniamtion(animator, aniState, {}, 0, true);
        callback();
    };
    AnimatorController::PlayeAniamtion(animator, name, {this, backToIdle}, layer, loop);
}

void Model::PlayAnimation(const std::string& stateName, bool loop, Action callback, int layer) {
    if (!animatorController || !animator) return callback();
    // A looping "wave" plays the state "waveLoop" and its callback is left out. This overload does
    // not touch `aniState`, so the idle check of the other one does not notice it.
    AnimatorController::PlayeAniamtion(animator, loop ? stateName + "Loop" : stateName, loop ? Action() : callback,
                                       layer);
}

void Model::OnUpdate() {
    if (!isPlayIdle02 || PBase::s_curRunGameNumber != PageNumber::P002) return;
    aniTime += Time::kDelta;
    if (aniTime <= kFidgetSeconds) return;

    aniTime = 0;
    // The count is cleared again when the clip ends, so the time it took does not shorten the next
    // wait.
    PlayAnimation(AnimationName::aniIdle02, false, {this, [this] { aniTime = 0; }});
    if (isPlayVoice) GameUtil::PlayVoice("P002:001");
}

}  // namespace lk
