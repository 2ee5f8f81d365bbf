/*
 * Fills a recycled tab from the record of its index and draws it, with a placeholder until the
 * bars' icons have arrived and the "_01" icon for the open category.
 */
#include "game/dressup/picker/scroll_category_util.h"

#include "game/frame/config/dress_tables.h"
#include "game/frame/input/clicks.h"
#include "game/frame/util/dynamic_sprites.h"

namespace lk {

LK_COMPONENT(ScrollCategoryUtil);

void ScrollCategoryUtil::OnCreate() {
    // Both handlers look up m_data when the touch comes, so a reused tab calls the callbacks of
    // its present record.
    GameUtil::AddTouchEventX(node, {.TouchDown = {this, [this](Vec3 at, Ref<Node>) { m_data.clickDownBack(at, node); }},
                                    .TouchUp = {this, [this](Vec3 at, Ref<Node>) { m_data.clickUpBack(at, node); }}});
}

void ScrollCategoryUtil::ScrollCellRefresh(int index) {
    const auto& records = ScrollItemData::GetInstance().categoryDataList;
    // An index past the end leaves the tab as it was.
    if (index >= std::ssize(records)) return;
    PassDragsTo(ScrollItemData::GetInstance().CategoryRect);
    m_index = index;
    m_data = records[index];
    node->name = "tab_" + m_data.categoryKey;
    m_new->SetActive(m_data.isNew);
    RequestPictures();
}

void ScrollCategoryUtil::ShowPictures() {
    m_bg->SetActive(m_data.isClick);
    m_Sprite->SetLocalScale(1);
    if (!ScrollItemData::GetInstance().IsCategoryLoadData) return ShowPlaceholder();
    const ScrollCategoryConfig& row = ScrollCategoryConfigByte::At(m_data.categoryKey);
    GameUtil::SetDynamicSprite(m_Sprite, row.iconPath, row.IconName + (m_data.isClick ? "_01" : ""));
}

}  // namespace lk
