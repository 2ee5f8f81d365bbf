/*
 * Fills one cell of a recycled bar from the shared item list. ScrollCellRefresh copies the record
 * at the cell's new index into m_data, and the badges, the pictures and the touch handlers all
 * read that copy. Since the same cell serves one item after another, a refresh sets what must show
 * and also clears what the last item left behind. The item table supplies the price, the stars and
 * the icon. An empty item key marks a special cell, which has a button instead of an icon.
 */
#include "game/dressup/picker/scroll_item_util2.h"

#include "engine/ui/label.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/input/clicks.h"
#include "game/frame/util/device.h"
#include "game/frame/util/dynamic_sprites.h"
#include "game/frame/util/scene_objects.h"

namespace lk {

LK_COMPONENT(ScrollItemUtil2);

namespace {

constexpr const char* kCellSheet = "UI/P002_Dress/UI/p001_Atlas";

}  // namespace

void ScrollItemUtil2::Describe(Fields& f) {
    PickerCell::Describe(f);
    f("m_GetFree", m_GetFree);
    f("m_heartjiaobiao", m_heartjiaobiao);
    f("m_gift", m_gift);
    f("m_particle", m_particle);
    f("frameB", frameB);
    f("resetBtn", resetBtn);
    f("resetImage", resetImage);
    f("resetText", resetText);
    f("stars", stars);
}

void ScrollItemUtil2::OnCreate() {
    m_itemNode = node;
    // The handler is looked up in m_data when the touch arrives, not when it is registered. One
    // registration therefore lasts for the cell's life, whichever record it holds by then. The
    // handler is given this cell's own node, not the one that the event reports.
    const auto relay = [this](Ondrel::DragCallback ItemData::* handler) {
        return Ondrel::DragCallback(this, [=, this](Vec3 at, Ref<Node>) { (m_data.*handler)(at, node); });
    };
    GameUtil::AddTouchEventX(node, {.TouchDown = relay(&ItemData::touchBeginBack),
                                    .DragMove = relay(&ItemData::touchMovingBack),
                                    .TouchUp = relay(&ItemData::touchEndBack)});
}

void ScrollItemUtil2::ScrollCellRefresh(int index) {
    const auto& records = ScrollItemData::GetInstance().itemDataList;
    // An index past the end leaves the cell as it was.
    if (index >= std::ssize(records)) return;
    m_index = index;
    m_data = records[index];
    PassDragsTo(ScrollItemData::GetInstance().ItemRect);
    // A refresh while the bar is at rest lets a playing effect go on. In a moving bar the cell may
    // have gone over to another item, to which the effect doesn't belong.
    if (const Ref<Node> effect = m_particle->Child(0); effect && IsScrolling()) effect->Destroy();
    node->name = m_data.itemKey.empty() ? m_data.itemSpecialName : m_data.itemKey;
    m_new->SetActive(m_data.isNew);
    ShowBadge();
    RequestPictures();
}

bool ScrollItemUtil2::IsScrolling() {
    const Ref<RecyclingList> list = ScrollItemData::GetInstance().ItemRect;
    return list && (list->IsDragging() || list->velocity != Vec2(0));
}

void ScrollItemUtil2::ShowBadge() {
    const bool needsVideo = m_data.state == eItemState::eItemNeedGetfree;
    const bool needsCoins = m_data.state == eItemState::eItemNeedCoin;
    m_GetFree->SetActive(needsVideo);
    m_heartjiaobiao->SetActive(needsCoins);
    // At most one badge shows: eItemNeedCoin gives the price, eItemNeedGetfree the video, any
    // other locked state the gift, and eItemEnable none.
    m_gift->SetActive(CheckItemLock() && !needsVideo && !needsCoins);
    if (needsCoins) {
        const std::string& price = ScrollItemsConfigByte::At(m_data.itemKey).getTypeValue;
        Common::FindComponent<Label>(m_heartjiaobiao, "number")->SetText(price);
    }
}

// The highlight comes from the record's isClick, not from the cell's m_isClick, which belongs to
// the present touch.
void ScrollItemUtil2::ShowPictures() { SetBgAndIcon(m_data.itemKey, m_data.isClick); }

void ScrollItemUtil2::SetBgAndIcon(const std::string& itemKey, bool isClick) {
    // A clicked item gets "a002a_l" and "a002b_l", any other "a002a" and "a002b".
    const std::string suffix = isClick ? "_l" : "";
    GameUtil::SetDynamicSprite(m_bg, kCellSheet, "a002a" + suffix, true, false);

    const bool isSpecial = itemKey.empty();
    resetBtn->SetActive(isSpecial);
    frameB->SetActive(!isSpecial);
    m_Sprite->SetActive(!isSpecial);
    isSpecial ? ShowSpecialCell() : ShowItem(itemKey, suffix);
}

void ScrollItemUtil2::ShowSpecialCell() {
    // The name is read from m_data, so SetBgAndIcon with an empty key relies on the record that
    // the cell holds.
    const std::string& name = m_data.itemSpecialName;
    if (name == "cancel") resetText->SetText(GameUtil::IsChinese() ? "取消" : "Cancel");
    if (name == "reset") resetText->SetText(GameUtil::IsChinese() ? "重置" : "Reset");
    GameUtil::SetDynamicSprite(resetImage, kCellSheet, name);
    ShowStars(0);
}

void ScrollItemUtil2::ShowItem(const std::string& itemKey, const std::string& frameSuffix) {
    GameUtil::SetDynamicSprite(frameB, kCellSheet, "a002b" + frameSuffix, true, false);

    const ScrollItemData& shared = ScrollItemData::GetInstance();
    const ScrollItemsConfig* item = ScrollItemsConfigByte::Tem(itemKey);
    // Stars need only the table row, so they are right even while the placeholder stands in for
    // the icon. A key without a row gets none.
    ShowStars(item ? item->StarLevel : 0);
    if (!item || !shared.IsItemLoadData) return ShowPlaceholder();
    GameUtil::SetDynamicSprite(m_Sprite, item->iconPath, item->IconName);
    m_Sprite->SetLocalPosition({0, shared.ItemYPos, 0});
    m_Sprite->SetLocalScale(shared.ItemScale);
}

void ScrollItemUtil2::ShowStars(int count) {
    // Each star is set either way, so a count of 0 clears those of the last item, and a count
    // above the number of nodes lights them all.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < count);
}

}  // namespace lk
