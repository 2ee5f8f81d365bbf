// The grill, on which a roast turns.
#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "game/restaurant/simulation/stations/steaming_or_baking_food_base.h"

namespace lk {

class Blueprint;
class MeshRenderer;

class SteamingOrBakingFoodBBQ : public SteamingOrBakingFoodBase {
public:
    void Describe(Fields& f) override;

    void Fire() override;

    // Show the upgrade level of the roast and of the grill; with a sparkle unless `isInit`.
    void RefreshBBQ(int level, bool isInit);
    void RefreshBBQS(int level, bool isInit);
    // Presents the grill when it is new.
    void PlayParticle();

private:
    std::string ToolItem() const override { return "BBQS"; }
    void ToNotFire() override;
    void FromNotGoodToGood() override;
    void FromGoodToBurnt() override;

    // "Pr_BBQ_" and the letter of the level.
    std::string RoastName() const;
    void PlaceRoast(const Blueprint& roast, bool isInit);
    void PaintRoast();
    void SpinRoast();

    Ref<Node> Stick;
    // The roast takes this placeholder's place.
    Ref<Node> BBQRef;
    // The bowl, and its fork that is nearer than the roast.
    Ref<Node> BBQS, BBQS_S;

    // The roast's level and the grill's.
    int mBBQLevel = 1, mBBQSLevel = 1;
    // The letters of the roast's five levels, by which its model and textures are named.
    static constexpr std::string_view _ch = "abcde";
    // Empty while it loads.
    Ref<Node> BBQ;
    Ref<MeshRenderer> meshRendererBBQ;
    Tween mSpin;
};

}  // namespace lk
