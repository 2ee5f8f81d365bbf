// The kinds of upgradable object. Only the restaurant's scene names them.

#include <fmt/core.h>

#include "assets/dynamic/dynamic_asset_data.h"
#include "engine/render/mesh_renderer.h"
#include "game/frame/util/dynamic_sprites.h"
#include "game/frame/util/scene_objects.h"
#include "game/progression/scene/up_grade_base.h"
#include "game/restaurant/simulation/stations/steaming_or_baking_food_bbq.h"
#include "game/restaurant/simulation/stations/steaming_or_baking_food_bun.h"
#include "game/restaurant/simulation/views/effects.h"
#include "game/restaurant/simulation/views/white_light_manager.h"

namespace lk {

namespace {

constexpr const char* kBuildSound = "Common:040";

// Shows one picture of a station at a level, and lets taps flash it.
void ShowPart(Ref<Node> part, std::string_view picture, int level, const HighlightKey& key) {
    ShowStationSprite(part, fmt::format("{}0{}", picture, level));
    part->SetActive(true);
    WhiteLightManager::Instance()->AddObjectToMap(key, part);
}

// The same for a part that shows only once its picture is there, at the level that `owner` holds when the sheet
// arrives; `level` lives as long as `owner`.
void ShowPartWhenDrawn(Ref<Node> owner, Ref<Node> part, std::string picture, const int& level,
                       const HighlightKey& key) {
    const auto draw = [part, picture = std::move(picture), &level] {
        if (!part) return;
        GameUtil::SetDynamicSprite(part, kStationSheet, fmt::format("{}0{}", picture, level), true, true);
        part->SetActive(true);
    };
    WhenSheetLoaded(kStationSheet, {owner, draw});
    WhiteLightManager::Instance()->AddObjectToMap(key, part);
}

}  // namespace

// Furniture

class UpgradeFurniture : public UpGradeBase {
protected:
    UpgradeFurniture(const char* model, const char* sound) : mModel(model), mSound(sound) {}

    void Show(bool) override {
        Load(fmt::format("Entities/Decoration/Blueprint/{}_0{}", mModel, mLevel),
             {this, &UpgradeFurniture::OnReplaced});
    }
    void PlayUpgradeEffect(bool isInit) override {
        if (!isInit) Celebrate("upgrade_long02", CelebrationAnchor(), mSound);
    }
    virtual void OnReplaced() {}
    // On the model that stands there a frame after the new one was asked for.
    virtual Ref<Node> CelebrationAnchor() const { return mUpgradeObject ? mUpgradeObject : node; }

private:
    const char* mModel;
    const char* mSound;
};

struct UpgradeCTable : UpgradeFurniture {
    UpgradeCTable() : UpgradeFurniture("CTable", kBuildSound) {}
};

struct UpgradeCounter : UpgradeFurniture {
    UpgradeCounter() : UpgradeFurniture("Counter", kBuildSound) {}
};

struct UpgradeTable : UpgradeFurniture {
    UpgradeTable() : UpgradeFurniture("Table", kTwinkleSound) {}
};

struct UpgradeDTable : UpgradeFurniture {
    UpgradeDTable() : UpgradeFurniture("DTable", kBuildSound) {}

    void OnReplaced() override {
        WhiteLightManager::Instance()->RemoveObjectFromMap(TableType);
        WhiteLightManager::Instance()->AddObjectToMap(TableType, mUpgradeObject);
    }
    // Under the room around the table, which both the model and this object stand in.
    Ref<Node> CelebrationAnchor() const override { return node->Parent(); }
};

// The settees are part of the dining tables' models.
class UpgradeChair : public UpGradeBase {
    Pace Pacing() const override { return Pace::AtOnce; }
};

// The room itself

// It celebrates first, and is painted a frame later.
class UpgradePrFloor : public UpGradeBase {
    void Show(bool isInit) override {
        if (!isInit) Celebrate("upgrade_long01", node, kBuildSound);
    }

    void PlayUpgradeEffect(bool) override {
        const auto paint = [this](const Asset<Material>& floor) {
            node->GetInChildren<MeshRenderer>()->SetMaterial(floor);
        };
        const std::string material = fmt::format("Entities/Decoration/Materials/Pr_Floor_0{}_d", mLevel);
        ResourcesManager::LoadPromise<Material>(material).Then({this, paint});
    }
};

class UpgradeBackdrop : public UpGradeBase {
protected:
    explicit UpgradeBackdrop(const char* picture) : mPicture(picture) {}

private:
    Pace Pacing() const override { return Pace::AtOnce; }

    void Show(bool) override {
        static constexpr const char* kFolder = "UI/P001_Chef/Bg/";
        const std::string sprite = fmt::format("{}0{}", mPicture, mLevel);
        const auto hang = [this, sprite] { GameUtil::changeDynamicSprite(node, kFolder, sprite); };
        GameUtil::LoadDynamicAssetDataPromise(kFolder + sprite + "_dynamic.asset").Then({this, hang});
    }

    const char* mPicture;
};

struct UpgradePrDoor : UpgradeBackdrop {
    UpgradePrDoor() : UpgradeBackdrop("Pr_Door") {}
};

struct UpgradePrScreen : UpgradeBackdrop {
    UpgradePrScreen() : UpgradeBackdrop("Pr_Screen") {}
};

// Stations

class UpgradeAbacus : public UpGradeBase {
    void Show(bool) override { ShowPart(node, "Abacus", mLevel, ChefToPosName::Bill); }
    void PlayUpgradeEffect(bool isInit) override {
        if (!isInit) Celebrate("upgrade_narrow", node);
    }
};

class UpgradeBBQ : public UpGradeBase {
    Ref<SteamingOrBakingFoodBBQ> Grill() const { return node->Get<SteamingOrBakingFoodBBQ>(); }

    // The grill celebrates for itself; its roast is given one more frame, its stand none.
    Pace Pacing() const override { return Pace::HandsOn; }
    Pace OtherPacing() const override { return Pace::AtOnce; }

    void Show(bool isInit) override {
        if (Grill()) Grill()->RefreshBBQ(mLevel, isInit);
    }
    void ShowOther(bool isInit) override {
        if (Grill()) Grill()->RefreshBBQS(mOtherLevel, isInit);
    }
    void PlayParticle() override {
        if (Grill()) Grill()->PlayParticle();
    }
};

// On a steamer, and on its basket.
class UpgradeBun : public UpGradeBase {
public:
    // Looked up on this object the first time it is wanted.
    Ref<SteamingOrBakingFoodBun> steamingOrBakingFoodBun;

private:
    // The steamer celebrates for it.
    Pace Pacing() const override { return Pace::AtOnce; }

    void Show(bool isInit) override {
        if (!steamingOrBakingFoodBun) steamingOrBakingFoodBun = node->Get<SteamingOrBakingFoodBun>();
        if (steamingOrBakingFoodBun) steamingOrBakingFoodBun->RefreshBun(mLevel, isInit);
    }
};

class UpgradeSteamer : public UpGradeBase {
public:
    // The steamer that the basket belongs to, as the scene gives it.
    Ref<SteamingOrBakingFoodBun> steamingOrBakingFoodBun;

private:
    void Describe(Fields& f) override {
        UpGradeBase::Describe(f);
        f("steamingOrBakingFoodBun", steamingOrBakingFoodBun);
    }
    Pace Pacing() const override { return Pace::AtOnce; }

    void Show(bool isInit) override {
        if (steamingOrBakingFoodBun) steamingOrBakingFoodBun->RefreshSteamer(mLevel, isInit);
    }
};

// The treats sparkle under their anchor and the stand on itself. Both hold back while the treats' sparkle plays there,
// so that upgrading the two together where they share an anchor sparkles once.
class UpgradeSugarPart : public UpGradeBase {
protected:
    UpgradeSugarPart(const char* picture, bool sparklesOnItself)
        : mPicture(picture), mSparklesOnItself(sparklesOnItself) {}

    void Show(bool) override { ShowPart(node, mPicture, mLevel, ChefToPosName::Sugar); }
    void PlayUpgradeEffect(bool isInit) override {
        static constexpr const char* kEffectName = "UpgradeSugarPartilce";
        if (isInit || EffectAnchor()->Find(kEffectName)) return;
        if (const Ref<Node> effect = Celebrate("upgrade_long02", mSparklesOnItself ? node : EffectAnchor()))
            effect->name = kEffectName;
    }

private:
    const char* mPicture;
    bool mSparklesOnItself;
};

struct UpgradeSugar : UpgradeSugarPart {
    UpgradeSugar() : UpgradeSugarPart("Sugar", false) {}
};

class UpgradeSugarS : public UpgradeSugarPart {
public:
    UpgradeSugarS() : UpgradeSugarPart("SugarS", true) {}

    // The names of the quad material's picture and cut-out switch.
    static constexpr std::string_view BaseMap = Material::kBaseMap, AlphaClip = "_AlphaClip";

private:
    void Describe(Fields& f) override {
        UpGradeBase::Describe(f);
        f("mQuad", mQuad);
    }

    void Show(bool isInit) override {
        UpgradeSugarPart::Show(isInit);
        if (!isInit || !mQuad) return;
        mQuad->OwnMaterial()->SetTexture(BaseMap, ResourcesManager::Load<Texture>("Shaders/icon_SugarS01"));
        mQuad->OwnMaterial()->SetFloat(AlphaClip, 1);
        mQuad->node->SetActive(true);
    }

    // A solid cut-out of the stand, for a scene that wants one.
    Ref<MeshRenderer> mQuad;
};

class UpgradePastry : public UpGradeBase {
    void Describe(Fields& f) override {
        UpGradeBase::Describe(f);
        f("_Cake", mCake);
        f("_Plate", mPlate);
    }
    void OnCreate() override {
        for (const Ref<Node> part : {mCake, mPlate}) part->SetActive(false);
    }

    void Show(bool) override { ShowPart(mCake, "Pastry", mLevel, ChefToPosName::Pastry); }
    void ShowOther(bool) override { ShowPartWhenDrawn(node, mPlate, "Plate", mOtherLevel, ChefToPosName::Pastry); }
    void PlayUpgradeEffect(bool isInit) override {
        if (!isInit) PlayParticle();
    }
    void PlayOtherUpgradeEffect(bool isInit) override {
        if (!isInit) PlayEffect("upgrade_narrow", mPlate);
    }
    void PlayParticle() override { Celebrate("upgrade_narrow", mCake); }

    Ref<Node> mCake, mPlate;
};

class UpgradeTea : public UpGradeBase {
    void Describe(Fields& f) override {
        UpGradeBase::Describe(f);
        f("_Tea", mLeaves);
        f("TeaCup", TeaCup);
        f("Water", Water);
    }
    void OnCreate() override {
        for (const Ref<Node> part : {mLeaves, TeaCup, Water}) part->SetActive(false);
    }
    Pace Pacing() const override { return Pace::AtOnce; }

    void Show(bool isInit) override {
        ShowPartWhenDrawn(node, mLeaves, "Tea_plate", mLevel, TeaPice::Tea);
        ShowPartWhenDrawn(node, TeaCup, "TeaCup", mLevel, TeaPice::TeaCup);
        ShowPartWhenDrawn(node, Water, "Teapot", mLevel, TeaPice::Water);
        if (isInit) return;
        PlayEffect("upgrade_narrow", mLeaves);
        Celebrate("upgrade_narrow", TeaCup);
        PlayEffect("upgrade_narrow", Water);
    }

    Ref<Node> mLeaves, TeaCup, Water;
};

LK_COMPONENT(UpgradeCTable);
LK_COMPONENT(UpgradeCounter);
LK_COMPONENT(UpgradeTable);
LK_COMPONENT(UpgradeDTable);
LK_COMPONENT(UpgradeChair);
LK_COMPONENT(UpgradePrFloor);
LK_COMPONENT(UpgradePrDoor);
LK_COMPONENT(UpgradePrScreen);
LK_COMPONENT(UpgradeAbacus);
LK_COMPONENT(UpgradeBBQ);
LK_COMPONENT(UpgradeBun);
LK_COMPONENT(UpgradeSteamer);
LK_COMPONENT(UpgradeSugar);
LK_COMPONENT(UpgradeSugarS);
LK_COMPONENT(UpgradePastry);
LK_COMPONENT(UpgradeTea);

}  // namespace lk
