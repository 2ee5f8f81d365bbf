// A station that cooks one batch at a time: unlit, cooking, ready, and then burnt unless it is taken.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "game/restaurant/simulation/kinds.h"

namespace lk {

class Timer;

class SteamingOrBakingFoodBase : public Component {
public:
    void Describe(Fields& f) override;

    // Puts the dial in the place of `dialAnchor`.
    void Init(Ref<Node> dialAnchor);

    virtual void Fire();
    // After the batch has been taken or thrown away.
    void ResetFood();
    // Both put the batch at the start of its ready time.
    void NoFail();
    void FastFinish() { NoFail(); }
    // Sets the dial's zones by the tool's upgrade level.
    void RefreshTimerBg();
    // A dial that is shown is never restarted.
    void StartTimer();
    void StopTimer();

    // Where cooked food leaves the station.
    Ref<Node> GetNewFoodPos() const { return NewFoodPos; }

    FoodTypeName mFoodTypeName = FoodTypeName::None;
    SteamingOrBakingFoodStatus MFoodStatus = SteamingOrBakingFoodStatus::NotFire;
    Event<FoodTypeName> FoodNearToBurnt;

protected:
    // The upgrade item that makes it cook faster.
    virtual std::string ToolItem() const = 0;
    virtual void ToNotFire();
    virtual void FromNotGoodToGood();
    virtual void FromGoodToBurnt();
    void FromAllBurnt() { MFoodStatus = SteamingOrBakingFoodStatus::BurntFood; }

    Ref<Timer> _mTimer;
    // The food that lies on the station.
    std::vector<Ref<Node>> FoodObject;
    // Where the station's effects play.
    Ref<Node> ParticlesRef;
    // The grill's flames, which lighting starts.
    Ref<Node> FireParticles;

private:
    Ref<Node> NewFoodPos;
    // A cross, shown as burnt food is thrown away.
    Ref<Node> cha;
    Ref<Node> Particles;
};

}  // namespace lk
