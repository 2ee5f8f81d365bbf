/*
 * Small helpers that share no state of their own: they record an item as owned, put pictures and
 * effects on nodes, scroll a list and remember first times in the preferences.
 */
#include "game/progression/rewards.h"

#include "engine/storage/prefs.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/state/vn_game_manager_tessel.h"
#include "game/frame/util/dynamic_sprites.h"
#include "game/frame/util/particles.h"

namespace lk::Rewards {

void GiveItem(const std::string& itemKey, FKUtils::UnlockItemType source) {
    VNGameManagerTessel::setItemGetted(itemKey);
    FKUtils::TrackItemUnlock(source, itemKey);
}

void ShowPicture(Ref<Node> picture, std::string_view sheet, std::string_view sprite, Action onShown) {
    // The loader reports success or failure; a failed load is dropped here, so the caller's action
    // does not run for it.
    const auto tell = [onShown](bool isShown) {
        if (isShown) onShown();
    };
    GameUtil::SetDynamicSpriteByPromise(picture, sheet, sprite, true, false, {picture, tell});
}

void ShowItemPicture(Ref<Node> picture, const std::string& itemKey, Action onShown) {
    const ScrollItemsConfig& item = ScrollItemsConfigByte::At(itemKey);
    ShowPicture(picture, item.iconPath, item.IconName, std::move(onShown));
}

void ShowStars(Ref<Node> stars, int count) {
    for (int i = 0; i < stars->ChildCount(); ++i) stars->Child(i)->SetActive(i < count);
}

Ref<Node> PlayEffect(std::string_view effect, Ref<Node> anchor, Sorting sorting, float scale) {
    const std::string path = fmt::format("Particles/Partical_Blueprint/{}.blueprint", effect);
    return GameUtil::PlayParticleFromResourceNew(path, anchor, {}, scale, sorting.layer, sorting.order);
}

void Dismiss(Ref<Node> effect) {
    if (effect) effect->Destroy();
}

Tween ScrollDown(Ref<ScrollView> list, float share, float seconds) {
    // The normalized position is 1 at the top and 0 at the bottom, hence the inversion: a share of
    // 0.25 scrolls to 0.75.
    return Tweens::Float(
        list, [list] { return list->NormalizedPosition().y; },
        [list](float y) { list->SetVerticalNormalizedPosition(y); }, 1 - share, seconds);
}

// Asking uses the key up, so ask only when the first-time event is really going ahead. A non-zero
// value already stored counts as asked.
bool TakeFirstTime(std::string_view key) {
    if (Prefs::GetInt(key) != 0) return false;
    Prefs::SetInt(key, 1);
    return true;
}

}  // namespace lk::Rewards
