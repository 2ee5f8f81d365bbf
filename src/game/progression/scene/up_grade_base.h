// Something in the restaurant that shows the level of an upgrade item. The kinds are in upgradable_objects.cpp.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/restaurant/simulation/kinds.h"

namespace lk {

class UpGradeBase : public Component {
public:
    void Describe(Fields& f) override;

    // With `isInit` it takes the level silently and registers for highlighting; without, it celebrates.
    Routine Refresh(int level, bool isInit);
    // The second item of an object that shows two: the pastry's plate, the roast's grill.
    Routine RefreshOther(int level, bool isInit);
    // Presents a station when it is new.
    virtual void PlayParticle() {}

protected:
    // How many frames a refresh takes after the one that records the level.
    enum class Pace {
        // It changes at once and is done: what shows no effect of its own, and what celebrates as it changes.
        AtOnce,
        // It hands the level on, and gives what it handed to a frame.
        HandsOn,
        // It changes; a frame later it celebrates; a frame later it is done.
        Full,
    };
    virtual Pace Pacing() const { return Pace::Full; }
    virtual Pace OtherPacing() const { return Pacing(); }

    // Draw mLevel and mOtherLevel.
    virtual void Show(bool /*isInit*/) {}
    virtual void ShowOther(bool /*isInit*/) {}
    // A frame after the change.
    virtual void PlayUpgradeEffect(bool /*isInit*/) {}
    virtual void PlayOtherUpgradeEffect(bool /*isInit*/) {}

    // The object's own node when the scene names no other.
    Ref<Node> EffectAnchor() const { return particels_pos ? particels_pos : node; }
    // Puts a copy of the blueprint in this object's place, instead of the previous one.
    void Load(const std::string& path, Action onLoaded = {});

    int mLevel = 1;
    int mOtherLevel = 1;
    Ref<Node> particels_pos;
    Ref<Node> mUpgradeObject;
    ChefToPosName TableType = ChefToPosName::none;

private:
    Routine FollowChange(Pace pace, bool isInit, void (UpGradeBase::*celebrate)(bool));
};

}  // namespace lk
