// A steamer.
#pragma once

#include "game/restaurant/simulation/stations/steaming_or_baking_food_base.h"

namespace lk {

class SteamingOrBakingFoodBun : public SteamingOrBakingFoodBase {
public:
    void Describe(Fields& f) override;

    void Fire() override;
    void PauseTimer();

    // Show an upgrade level; with a sparkle unless `isInit`.
    void RefreshBun(int level, bool isInit);
    void RefreshSteamer(int level, bool isInit);

    // For the tutorial.
    Action OnFoodToGood;
    Action OnFoodToBurnt;

private:
    std::string ToolItem() const override { return "Steamer"; }
    void ToNotFire() override;
    void FromNotGoodToGood() override;
    void FromGoodToBurnt() override;

    void DrawBuns();
    void CelebrateUpgrade();

    Ref<Node> Steamer;
    // Every bun of the three groups.
    std::vector<Ref<Node>> FoodObject;
    Ref<Node> One, Two, Three;
    // The flowers on the finest buns.
    std::vector<Ref<Node>> hua;
    ChefToPosName BunType = ChefToPosName::Bun01;

    int mBunLevel = 1;
    Ref<Node> mUpgradeEffect;
};

}  // namespace lk
