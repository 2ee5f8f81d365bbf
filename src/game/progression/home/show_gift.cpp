/*
 * Runs the gift popup as one coroutine: scene touches go off, the level's row picks the look and
 * the picture, and after three seconds the glow is removed, touches return and the popup hides.
 * The row is read as soon as the coroutine runs, so LevelIndex must be right by then.
 */
#include "game/progression/home/show_gift.h"

#include "engine/scene/fields.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/page/p_base.h"
#include "game/frame/sound/common_sound.h"
#include "game/progression/rewards.h"

namespace lk {

LK_COMPONENT(ShowGift);

void ShowGift::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("cloth", cloth);
    f("deco", deco);
    f("icon", icon);
    f("particlePos", particlePos);
}

Routine ShowGift::Present() {
    PBase::SetSceneTouchEnable(false);
    const GuestConfig& level = GuestConfigByte::At(LevelIndex);
    // A decoration level other than 0 wins over a dress: a row with both a dress and level 3 shows
    // icon_Wall03 and gives no dress.
    IsCloth = !level.UnlockDress.empty() && level.UnlockDecorationLevel == 0;
    cloth->SetActive(IsCloth);
    deco->SetActive(!IsCloth);
    if (IsCloth) {
        Rewards::ShowItemPicture(icon, level.UnlockDress);
        Rewards::GiveItem(level.UnlockDress, FKUtils::UnlockItemType::LevelGet);
    } else {
        // The restaurant puts the decoration up itself.
        Rewards::ShowPicture(icon, "UI/Main/main_bubble", fmt::format("icon_Wall{:02}", level.UnlockDecorationLevel));
    }
    icon->SetLocalScale(4);
    Common::PlaySoundEffect("Common:018");
    const Ref<Node> glow = Rewards::PlayEffect("Main/show_getcard", particlePos, {SortingLayer::PopupUI3, 100});

    co_await Seconds(3);
    Rewards::Dismiss(glow);
    PBase::SetSceneTouchEnable(true);
    Hide(0, false);
}

}  // namespace lk
