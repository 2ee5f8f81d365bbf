// The shopkeeper as a doll: she wears one item of each category and plays her animations. The sources are split by
// subject: dressing and animation, the saved outfit, colours, and combining meshes.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "game/dressup/dress_category.h"
#include "game/dressup/recolor/color_shader_data.h"
#include "game/frame/animation/animation_name.h"

namespace lk {

class Animator;
class AnimatorController;
class Blueprint;
class MeshRenderer;
class SkinnedMeshRenderer;

class Model : public Component {
public:
    enum class ModelDefaultState { None, Default, Dressed };
    using Materials = std::vector<Asset<Material>>;

    Ref<Node> pr_Body;
    Ref<Node> earringLPos, earringRPos;
    // On the dress-up page she fidgets, and perhaps hums, when `aniTime` has counted eight seconds.
    bool isPlayIdle02 = true;
    bool isPlayVoice = false;
    float aniTime = 0;
    // Runs when the outfit of Init is fully on, which takes a few ticks.
    Action loadOverCallBack;

    // For a body whose blueprint has no Model: finds the parts and anchors by their names.
    void BindParts();
    // Only the first call counts.
    void Init(ModelDefaultState state, bool isDressCopyMaterial = true);
    // For a model inside a popup. What she puts on later follows the body.
    void SetSorting(Sorting sorting);

    // Dressing

    void LoadDressWithKey(const std::string& itemKey);
    // The same, once the item's asset is there. `then` never runs for an asset that fails to load.
    void LoadItem(const std::string& itemKey, Action then = {});
    // A number of 0 or less takes the category off; only the dress has a model 0.
    void LoadDress(const std::string& category, int number, int changeColorIndex = 0);
    void ChangeDressIconData(const std::string& category, int index);
    void ChangeDataMap(const OutfitMap& newMap, int changeColorIndex, const OutfitMap& newDataMap, Action callback);
    void RemoveDress(const std::string& category);
    void RemoveAllDress();

    Ref<Node> GetDressObjByCategory(std::string_view category) const { return mDressUpDic.ValueOr(category); }
    // The model numbers and the item indexes of what she wears, and the colourway of her dress.
    const OutfitMap& GetDataMap() const { return m_savedDataMap; }
    const OutfitMap& GetIconDataMap() const { return m_savedIconDataMap; }
    int GetChangeColorIndex() const { return m_changeColorIndex; }

    // The saved outfit

    // Replaces it with hers.
    void SaveDataToFile() const;
    // Changes only the categories that she wears.
    void ReplaceDataToFile() const;
    void SaveCategoryData(const std::string& category, int number) const;

    // Animation

    // Unless forced, it is dropped: in the restaurant when that clip is playing, elsewhere when she is not idle.
    void PlayAnimation(AnimationName name, bool loop = false, Action callback = {}, int layer = 0, bool force = false);
    void PlayAnimation(const std::string& stateName, bool loop = false, Action callback = {}, int layer = 0);

    // Colours. A key is the category and the model number.

    // Answers the list with a recoloured copy at `matIndex`.
    static Materials ChangeColor(Materials materials, const std::string& key, size_t matIndex, bool isTransparent);
    // None for shoes that keep their own materials.
    static std::optional<Materials> ChangeShoesColor(size_t count, const std::string& key);
    static std::string GetShoesMaterialName(std::string_view blueprintName, size_t order, ColorShaderType type);
    static bool IsTransparentObj(std::string_view category, int number);

    // Combining meshes into one renderer on the skeleton

    static void CombineObject(Ref<Node> skeleton, const std::vector<Ref<SkinnedMeshRenderer>>& meshes);
    void GenerateCombineCharacter(const Blueprint& gear);
    void ChangeGear(size_t slot, Ref<Node> gear);

    void Describe(Fields& f) override;
    void OnUpdate() override;

private:
    Routine WearDefaultOutfit();
    Routine WearSavedOutfit(OutfitMap numbers);
    OutfitMap ReadSavedOutfit();
    void SaveDressColor() const;
    static int SavedDressColor(int number);

    void WhenLoaded(const std::string& category, const std::string& path, Action then, Action orElse = {});
    void WearFace(const std::string& texturePath);
    void WearSkin(const std::string& key);
    bool WearObject(const std::string& category, int number, int changeColorIndex, const std::string& path);
    void Fit(Ref<Node> item, const std::string& category, int number, int changeColorIndex);
    void FitHair(Ref<Node> item, const std::string& category, int number);
    void FitDress(MeshRenderer& renderer, int number, int changeColorIndex);
    // The spine is the under-dress, which only a dress hides.
    void ShowParts(bool spine, bool thigh, bool upperArm);
    void Absorb(Ref<Node> gear);

    Ref<Node> mBoneRoot;
    Ref<SkinnedMeshRenderer> pr_Face, pr_Spine, pr_Thigh, pr_UpperArm;
    Ref<Node> hatPos, waistPos, hairPos, wingPos;

    bool isInit = false;
    // Off, a dress's texture goes on the materials that its renderer owns already.
    bool IsDressCopyMaterial = true;
    OrderedMap<std::string, Ref<Node>> mDressUpDic;
    OutfitMap m_savedDataMap, m_savedIconDataMap;
    int m_changeColorIndex = 0;

    Ref<AnimatorController> animatorController;
    Ref<Animator> animator;
    // Not kept up in the restaurant.
    AnimationName aniState = AnimationName::aniIdle01;

    // The gear being combined, and its renderer.
    std::vector<Ref<SkinnedMeshRenderer>> meshes{1};
    std::vector<Ref<Node>> objects{1};
};

namespace GameUtil {

// Beside the marker and placed like it; without one, under "GameView". Empty when she cannot be made.
Ref<Model> CreateShopkeeper(Ref<Node> sceneNpc, Model::ModelDefaultState defaultState, bool isDressCopyMaterial);

inline Ref<Model> CreateShopkeeper(Ref<Node> sceneNpc, bool isDefault) {
    using enum Model::ModelDefaultState;
    return CreateShopkeeper(sceneNpc, isDefault ? Default : Dressed, true);
}

}  // namespace GameUtil

}  // namespace lk
