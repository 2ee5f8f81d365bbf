/*
 * Switches on one of two looks by a flag from the scene's fields, then moves and fades the node
 * and closes by itself.
 */
#include "game/progression/home/unlock_tips.h"

#include "engine/scene/fields.h"
#include "engine/tween/tween.h"
#include "game/frame/util/tween_effects.h"

namespace lk {

LK_COMPONENT(UnlockTips);

void UnlockTips::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("IsSam", IsSam);
    f("sam", sam);
    f("common", common);
}

void UnlockTips::OnBeginShow() {
    node->SetSize({100, 20});
    sam->SetActive(IsSam);
    common->SetActive(!IsSam);
}

Routine UnlockTips::RiseAndFade() {
    Tweens::MoveY(node, 1, 0.5f);
    GameUtil::DoFadeOutTxtNotUI(node, 3, 1);
    // Neither tween is awaited, so this wait alone sets how long the note stays.
    co_await Seconds(3.6f);
    Hide(kCloseDelay, false, false);
}

}  // namespace lk
