/*
 * Draws a cell that is told its key, names and selection through setters, and spares itself the
 * pictures while it is out of view. OnUpdate compares the cell with the viewport and loads the
 * pictures when it comes into sight; SetSelected redraws at once only if it is in sight already.
 * Init and SetBgIcon just store their values, so they belong before the first drawing. The badges
 * are separate: they follow `state` when DoFresh is called.
 */
#include "game/dressup/picker/scroll_item_util.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/dressup/dress_category.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/util/dynamic_sprites.h"
#include "game/frame/util/extensions.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"

namespace lk {

LK_COMPONENT(ScrollItemUtil);

using enum eItemState;

void ScrollItemUtil::Describe(Fields& f) {
    f("m_bg", m_bg);
    f("m_Sprite", m_Sprite);
    f("m_GetFree", m_GetFree);
    f("m_heartjiaobiao", m_heartjiaobiao);
    f("m_gift", m_gift);
    f("m_new", m_new);
    f("stars", stars);
}

void ScrollItemUtil::Init(std::string category, int index, bool isCategoryItem) {
    mItemKey = DressKey(category, index);
    mCategory = std::move(category);
    mIsCategoryItem = isCategoryItem;
}

void ScrollItemUtil::SetBgIcon(std::string background, std::string icon) {
    mBgName = std::move(background);
    mIconName = std::move(icon);
}

void ScrollItemUtil::SetSelected(bool isSelected) {
    mIsSelected = isSelected;
    if (mIsInSight == true) ShowPictures();
}

void ScrollItemUtil::DoFresh() {
    Ex::SetActiveGracefully(m_GetFree, state == eItemNeedGetfree);
    // One badge serves every locked state except the video one, which has its own.
    Ex::SetActiveGracefully(m_gift, state != eItemEnable && state != eItemNeedGetfree);
    Ex::HideGracefully(m_heartjiaobiao);
}

void ScrollItemUtil::RefreshHeartNumber() {
    const ScrollItemsConfig* item = ScrollItemsConfigByte::Tem(mItemKey);
    const Ref<Label> price = Common::FindComponent<Label>(m_heartjiaobiao, "number");
    // Without a table row or a label the price is left as it is.
    if (item && price) price->SetText(item->getTypeValue);
}

bool ScrollItemUtil::CheckItemLock() const {
    return state == eItemNeedGetfree || state == eItemNeedLogin || state == eItemNeedNewGift ||
           state == eItemNeedAchievement;
}

void ScrollItemUtil::SetNewIconVisible(bool visible) {
    Ex::SetActiveGracefully(m_new, visible);
    visible ? GameUtil::PlayGetFreeBreathAction(m_new, 1.1f, 0.4f) : GameUtil::StopBreathAction(m_new);
}

void ScrollItemUtil::OnUpdate() {
    const bool isInSight = IsInsideViewport();
    // The exchange stores the new answer and returns the old one, so the rest runs only on a
    // change.
    if (std::exchange(mIsInSight, isInSight) == isInSight) return;
    node->GetOrAdd<CanvasGroup>()->alpha = isInSight ? 1 : 0;
    if (isInSight) ShowPictures();
}

bool ScrollItemUtil::IsInsideViewport() const {
    const Ref<ScrollView> view = node->GetInParents<ScrollView>();
    // A cell outside any scroll view always counts as in sight.
    if (!view) return true;
    const Ref<Node> viewport = view->content->Parent();
    const auto inViewport = [&](Vec2 corner) { return Vec2(viewport->ToLocal(node->ToWorld({corner, 0}))); };
    const Rect cell = Rect::Between(inViewport(node->LocalRect().Min()), inViewport(node->LocalRect().Max()));
    // Partly visible is enough.
    return cell.Overlaps(viewport->LocalRect()) || node->Position() == viewport->Position();
}

void ScrollItemUtil::ShowPictures() {
    if (!mBgName.empty())
        GameUtil::SetDynamicSprite(m_bg, mAtlasPath, mBgName + (mIsSelected ? "_l" : ""), true, false);

    const ScrollItemsConfig* item = mIsCategoryItem ? nullptr : ScrollItemsConfigByte::Tem(mItemKey);
    // A selected cell prefers its changed icon, then comes the table's, then the name from
    // SetBgIcon. The atlas still follows the table row whenever there is one.
    const std::string& icon = mIsSelected && !mChangedIconName.empty() ? mChangedIconName
                              : item                                   ? item->IconName
                                                                       : mIconName;
    GameUtil::SetDynamicSprite(m_Sprite, item ? item->iconPath : mAtlasPath, icon);
    if (!item) return;
    // A scale of 0 or less in the table leaves the present one.
    if (item->IconScale > 0) m_Sprite->SetLocalScale(item->IconScale);
    // With three stars and a StarLevel of 2, the first two show and the third is hidden.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < item->StarLevel);
}

}  // namespace lk
