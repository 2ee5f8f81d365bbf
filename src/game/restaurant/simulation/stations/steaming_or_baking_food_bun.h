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
    Ref<Node> One, Two, Three;
    ChefToPosName BunType = ChefToPosName::Bun01;
    // The flowers on the finest buns, each optional.
    Ref<Node> hua, hua2, hua3;

    int mSteamerLevel = 1, mBunLevel = 1;
};

}  // namespace lk
