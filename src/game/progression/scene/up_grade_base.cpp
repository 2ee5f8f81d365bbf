/*
 * Paces how an upgradable object takes a new level. A refresh records the level, waits a frame,
 * lets the subclass draw it through Show or ShowOther, and then celebrates or not as the
 * subclass's pace says. Load serves subclasses that swap a whole model.
 */
#include "game/progression/scene/up_grade_base.h"

#include "engine/scene/blueprint.h"
#include "engine/scene/fields.h"
#include "game/frame/util/scene_objects.h"
#include "game/restaurant/simulation/views/effects.h"

namespace lk {

void UpGradeBase::Describe(Fields& f) {
    f("particels_pos", particels_pos);
    f("TableType", TableType);
}

// One object to a frame, so that a pass over the whole room never stalls the game.
Routine UpGradeBase::Refresh(int level, bool isInit) {
    mLevel = level;
    co_await NextFrame();
    Show(isInit);
    co_await FollowChange(Pacing(), isInit, &UpGradeBase::PlayUpgradeEffect);
}

Routine UpGradeBase::RefreshOther(int level, bool isInit) {
    mOtherLevel = level;
    co_await NextFrame();
    ShowOther(isInit);
    co_await FollowChange(OtherPacing(), isInit, &UpGradeBase::PlayOtherUpgradeEffect);
}

// With the wait before the change counted in, a refresh takes one frame for AtOnce, two for
// HandsOn and three for Full.
Routine UpGradeBase::FollowChange(Pace pace, bool isInit, void (UpGradeBase::*celebrate)(bool)) {
    if (pace == Pace::AtOnce) co_return;
    co_await NextFrame();
    if (pace == Pace::HandsOn) co_return;
    (this->*celebrate)(isInit);
    co_await NextFrame();
}

void UpGradeBase::Load(const std::string& path, Action onLoaded) {
    const auto replace = [this, onLoaded](const Asset<Blueprint>& blueprint) {
        if (mUpgradeObject) mUpgradeObject->DestroyNow();
        mUpgradeObject = blueprint->Instantiate(node->Parent());
        TakePlaceOf(mUpgradeObject, node);
        // Runs last, so that the callback finds the new model in mUpgradeObject.
        onLoaded();
    };
    GameUtil::LoadBlueprintPromise(path).Then({this, replace});
}

}  // namespace lk
