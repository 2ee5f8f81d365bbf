/*
 * Drives the picker's two bars, one of category tabs and one of the open category's items, through
 * the records that their cells show. JudgeHasNew has to run before InitCategoryIcons, which builds
 * the tabs and their dots from its lists. A tapped tab goes through ClickedCategoryItem to
 * SwitchItems and LoadItems, which replace the item records. The lists of unseen and selected
 * items outlast a change of tab; RefreshBars copies them into the records and then refreshes the
 * cells. The page moves the whole tray with Show and Hide.
 */
#include "game/dressup/picker/scroll_base_layer2.h"

#include "assets/dynamic/dynamic_asset_data.h"
#include "assets/resources_manager.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "game/dressup/picker/scroll_category_util.h"
#include "game/frame/ads/rewarded_video.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/state/vn_game_manager_tessel.h"
#include "game/frame/util/device.h"
#include "game/frame/util/tween_effects.h"
#include "game/frame/util/values.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(ScrollBaseLayer2);

namespace {

constexpr const char* kCategoryIcons = "UI/P002_Dress/UI/p002icon";
// What the layer has above the item bar, in canvas units.
constexpr float kHeightAboveItems = 300;
constexpr float kSlideSeconds = 0.6f;
constexpr float kDemoSeconds = 0.5f;
// In screen points, on either axis.
constexpr float kTapSlack = 10;
// The share of the category bar's travel that one tab takes.
constexpr float kTabTravel = 0.16f;

// Both bars are filled without waiting for their icons. The action given here runs when the sheet
// has arrived; it sets the flag that says so and refreshes the cells that are already there.
void WhenSheetLoaded(const std::string& sheet, Action then) {
    ResourcesManager::LoadPromise<DynamicAssetData>(sheet + "_Atlas_dynamic.asset").Then({then.GetOwner(), then});
}

Tween ScrollTo(Ref<ScrollView> view, float position, float seconds) {
    return Tweens::Float(
        view, [view] { return view->NormalizedPosition().x; },
        [view](float x) { view->SetHorizontalNormalizedPosition(x); }, position, seconds);
}

std::string SpecialCellName(int kind) { return kind == 1 ? "cancel" : kind == 2 ? "camera" : kind == 3 ? "reset" : ""; }

}  // namespace

void ScrollBaseLayer2::Describe(Fields& f) {
    f("selfRect", selfRect);
    f("categoryRect", categoryRect);
    f("itemRect", itemRect);
    f("m_itemsBar", m_itemsBar);
    f("m_dragLayer", m_dragLayer);
    f("m_uiLayer", m_uiLayer);
    f("mask", mask);
    f("nextBtnPos", nextBtnPos);
    f("m_itemsBarCanvasGroup", m_itemsBarCanvasGroup);
}

// Out of sight until it is shown or opened, which its page may do at once.
void ScrollBaseLayer2::OnCreate() {
    m_uiHeight = m_itemsBar->Size().y + kHeightAboveItems;
    // The height set in the layout is kept before the layer is moved below it: Slide brings the
    // layer back there, and Hide measures its drop from it.
    mShownY = m_uiLayer->AnchoredPosition().y;
    m_uiLayer->SetAnchoredPosition({0, mShownY - m_uiHeight});
    m_itemsBarCanvasGroup->alpha = 0;
    itemRect->SetEnabled(false);
}

void ScrollBaseLayer2::OnStart() {
    lbNative = &GameUtil::GetQVNative();
    selfRect->SetSizeDelta({0, 0});
    lbNative->OnRewardedVideoClose.Add(this, &ScrollBaseLayer2::OnNotifyGetFree);
}

// The records hold callbacks into this layer and references to its bars, so they must not outlast
// it.
void ScrollBaseLayer2::OnDestroy() { Records() = {}; }

eItemState ScrollBaseLayer2::StateOf(const std::string& itemKey) {
    const ScrollItemsConfig* item = ScrollItemsConfigByte::Tem(itemKey);
    if (!item) Log::Error("can't find {} configMessage!", itemKey);
    // An item without a row is logged but shown as available, and the cheat entry opens
    // everything.
    if (!item || PrefStoreEx::GetInt(kCheatKey) == 1) return eItemState::eItemEnable;

    // A kind that this version does not know stays locked, owned or not.
    const auto state = static_cast<eItemState>(item->getType);
    const bool isUnlocked = state <= eItemState::eItemNeedLevelGet && VNGameManagerTessel::isItemGetted(itemKey);
    return isUnlocked ? eItemState::eItemEnable : state;
}

void ScrollBaseLayer2::JudgeHasNew(const Keys& categories) {
    for (const std::string& category : categories) {
        Keys& unseen = m_newIconList[category] = {};
        for (int index = 1; index <= ScrollCategoryConfigByte::At(category).ItemCount(); ++index) {
            const std::string key = DressKey(category, index);
            const ScrollItemsConfig* item = ScrollItemsConfigByte::Tem(key);
            // An owned item counts as new until it has been clicked. One not yet owned goes into
            // the list of its source, cards or the newcomer's gift; other sources are passed over.
            if (VNGameManagerTessel::isItemGetted(key)) {
                if (!VNGameManagerTessel::IsClickItem(key)) unseen.push_back(key);
            } else if (!item) {
                Log::Error("can't find key {}", key);
            } else if (item->Source() == ItemSource::Card) {
                m_cardGetList.push_back(key);
            } else if (item->Source() == ItemSource::NewHandGift) {
                m_newHandList.push_back(key);
            }
        }
    }
}

void ScrollBaseLayer2::InitCategoryIcons(int count, const Keys& categories) {
    m_categoryCount = count;
    m_categoryArray = categories;
    Records() = {.ItemRect = itemRect, .CategoryRect = categoryRect};
    for (const std::string& category : categories) {
        Records().AddCategoryData({.isNew = !m_newIconList[category].empty(),
                                   .categoryKey = category,
                                   .clickDownBack = {this, [this](Vec3 point, Ref<Node>) { mLastTouchPos = point; }},
                                   .clickUpBack = {this, &ScrollBaseLayer2::CategoryTouchUp}});
    }
    categoryRect->totalCount = m_categoryCount;
    categoryRect->RefillCells();
    const auto showIcons = [this] {
        Records().IsCategoryLoadData = true;
        categoryRect->RefreshCells();
    };
    WhenSheetLoaded(kCategoryIcons, {this, showIcons});
}

// Ten points on one axis are enough: a travel of 4 by 12 is a drag, one of 9 by 9 still a tap.
bool ScrollBaseLayer2::HasStrayed(Vec3 point) const {
    const Vec3 travel = glm::abs(point - mLastTouchPos);
    return travel.x >= kTapSlack || travel.y >= kTapSlack;
}

void ScrollBaseLayer2::CategoryTouchUp(Vec3 point, Ref<Node> cell) {
    if (!HasStrayed(point)) ClickedCategoryItem(cell->Get<ScrollCategoryUtil>());
}

void ScrollBaseLayer2::ClickedCategoryByKey(const std::string& key) {
    const auto& tabs = Records().categoryDataList;
    const auto index = std::ranges::find(tabs, key, &CategoryData::categoryKey) - tabs.begin();
    if (const Ref<Node> cell = categoryRect->CellAt(static_cast<int>(index)))
        ClickedCategoryItem(cell->Get<ScrollCategoryUtil>());
}

void ScrollBaseLayer2::ClickedCategoryItem(Ref<ScrollCategoryUtil> cell) {
    if (!QVNative::CanClick("ItemCategory", 0.8f)) return;
    const float bounceSeconds = GameUtil::PlayQAction(cell->node, 1.1f);
    // The open tab answers with its bounce and nothing more, so its items are not loaded a second
    // time.
    if (cell->m_data.categoryKey == m_selectedCategory) return;

    Common::PlaySoundEffect("Common:019");
    BringIntoView(cell->m_index, bounceSeconds);
    OnItemCategoryCallback(cell);
    Start(SwitchItems(cell->m_data.categoryKey));
}

// Finishes the scroll that has left the tab half over either end of the bar.
void ScrollBaseLayer2::BringIntoView(int categoryIndex, float delay) {
    const float position = categoryRect->NormalizedPosition().x;
    // The bar positions at which the tab sits at the left and at the right end. For tab 5 they are
    // 0.8 and 0.8 - 0.48 - 0.1 = 0.22: a bar between 0.06 and 0.22 goes on to 0.22, one between
    // 0.8 and 0.96 goes back to 0.8, and elsewhere it stays.
    const float atLeftEnd = static_cast<float>(categoryIndex) * kTabTravel;
    const float atRightEnd = atLeftEnd - 3 * kTabTravel - 0.1f;
    if (position > atRightEnd - kTabTravel && position < atRightEnd) {
        ScrollTo(categoryRect, atRightEnd, 0.2f).SetDelay(delay);
    } else if (position > atLeftEnd && position < atLeftEnd + kTabTravel) {
        ScrollTo(categoryRect, atLeftEnd, 0.2f).SetDelay(delay);
    }
}

// The key is taken by value because the routine goes on after its caller has returned, when the
// cell's record may have changed.
Routine ScrollBaseLayer2::SwitchItems(std::string category) {
    mask->SetActive(true);
    m_itemsBarCanvasGroup->alpha = 1;
    // Shrunk almost to nothing while the cells are replaced, so that the change is not seen. The
    // mask stays on until the bar is back and any demo has run.
    m_itemsBar->SetLocalScale(0.01f);
    LoadItems(ScrollCategoryConfigByte::At(category));
    co_await Seconds(0.4f);

    // The insert succeeds the first time a category is opened. Its bar then starts at the right
    // end and runs to the left, to show how much there is; later it opens at the left.
    const bool showsOff = s_demoInfos.insert(category).second;
    itemRect->SetHorizontalNormalizedPosition(showsOff ? 1 : 0);
    m_itemsBar->SetLocalScale(1);
    if (showsOff) co_await ScrollTo(itemRect, 0, kDemoSeconds);
    mask->SetActive(false);
}

void ScrollBaseLayer2::LoadItems(const ScrollCategoryConfig& category) {
    m_selectedCategory = category.key;
    m_clickedItemIcon = nullptr;
    itemRect->ClearCells();

    ScrollItemData& records = Records();
    records.itemDataList.clear();
    records.IsItemLoadData = false;
    records.ItemScale = category.IconScale;
    records.ItemYPos = category.IconYPos;
    const auto showIcons = [this, key = category.key] {
        // A sheet can arrive after another tab has been opened. Without this test it would mark
        // the new tab's icons as loaded too early.
        if (key != m_selectedCategory) return;
        Records().IsItemLoadData = true;
        itemRect->RefreshCells();
    };
    WhenSheetLoaded(category.itemsIconDirectory, {this, showIcons});

    // The special cell goes first, as index 0, and has nothing to load. With it, 12 items make a
    // bar of 13 cells.
    if (const std::optional<int> kind = category.SpecialCell()) {
        ItemData special = MakeItemRecord(0);
        special.itemSpecialName = SpecialCellName(*kind);
        special.loadState = ItemLoadState::Clicked;
        records.AddItemData(special);
    }
    for (int index = 1; index <= category.ItemCount(); ++index) records.AddItemData(MakeItemRecord(index));
    // The marks are set before the refill, so that the new cells come up with the selection
    // already shown.
    RefreshBars();
    itemRect->totalCount = static_cast<int>(records.itemDataList.size());
    itemRect->RefillCells();
}

// The category is taken from m_selectedCategory, so LoadItems has to set that first. Index 0 is
// the special cell: it has no row to look up and is not locked.
ItemData ScrollBaseLayer2::MakeItemRecord(int index) {
    const std::string key = index == 0 ? "" : DressKey(m_selectedCategory, index);
    return {.isNew = std::ranges::count(m_newIconList[m_selectedCategory], key) > 0,
            .itemKey = key,
            .category = m_selectedCategory,
            .index = index,
            .state = index == 0 ? eItemState::eItemEnable : StateOf(key),
            .touchBeginBack = {this, &ScrollBaseLayer2::ItemTouchDown},
            .touchMovingBack = {this, &ScrollBaseLayer2::ItemTouchMove},
            .touchEndBack = {this, &ScrollBaseLayer2::ItemTouchUp}};
}

// Brings every record's dot and selection mark up to date, and with them the cells in sight.
void ScrollBaseLayer2::RefreshBars() {
    for (CategoryData& tab : Records().categoryDataList) {
        tab.isNew = !m_newIconList[tab.categoryKey].empty();
        tab.isClick = tab.categoryKey == m_selectedCategory;
    }
    for (ItemData& item : Records().itemDataList) {
        // Only a win gives a mark back: a pulled item loses its own and stays in its category's list.
        item.isNew = item.isNew && std::ranges::count(m_newIconList[item.category], item.itemKey) > 0;
        // Where nothing has been chosen yet, not even the special cell is.
        const std::string* selected = m_selectedIconList.Find(item.category);
        item.isClick = selected && item.itemKey == *selected;
    }
    itemRect->RefreshCells();
    categoryRect->RefreshCells();
}

// She wears one hair or the other. Were the other kept, its tab would mark a hair that she does not wear, and a drop of
// that hair on her would be refused as already worn.
void ScrollBaseLayer2::Select(const std::string& category, std::string itemKey) {
    if (DressCategory::IsHair(category)) m_selectedIconList.Erase(DressCategory::OtherHair(category));
    m_selectedIconList[category] = std::move(itemKey);
}

void ScrollBaseLayer2::SetSelectedIcons(const OutfitMap& iconMap) {
    for (const auto& [category, index] : iconMap) Select(category, DressKey(category, index));
    // A makeover gives items away while their cells are showing; without this they would still show their locks.
    RefreshLocks();
}

void ScrollBaseLayer2::RefreshLocks() {
    for (ItemData& item : Records().itemDataList) {
        // The special cell has no row, so StateOf would log an error for it; it keeps the state it
        // was made with.
        if (item.index > 0) item.state = StateOf(item.itemKey);
    }
    RefreshBars();
}

void ScrollBaseLayer2::SetItemIsSelected(const std::string& itemKey) {
    // The item records belong to the open category, so a choice from another one is not marked
    // here.
    if (GameUtil::CategoryOf(itemKey) != m_selectedCategory) return;
    Select(m_selectedCategory, itemKey);
    RefreshBars();
}

Tween ScrollBaseLayer2::Slide(float toY, float delay, Action atStart) {
    const Tween slide = Tweens::AnchoredMove(m_uiLayer, {0, toY}, kSlideSeconds).SetEase(Ease::InOutBack);
    Tween sequence = GameUtil::CreateSequence(GameUtil::TweenId(node, "_Slide")).Wait(delay);
    // Called after the wait and before the move, so that a hidden layer stays switched off for the
    // whole delay.
    if (atStart) sequence.Call(atStart);
    return sequence.Append(slide);
}

void ScrollBaseLayer2::Open(const std::string& category) {
    node->SetActive(true);
    Show(false);
    // Show enables the item bar at the end of its slide, but returns before that when it does not
    // animate, so it is done here.
    itemRect->SetEnabled(true);
    LoadItems(ScrollCategoryConfigByte::At(category));
    m_itemsBarCanvasGroup->alpha = 1;
}

float ScrollBaseLayer2::Show(bool animate, float delay, bool) {
    categoryRect->RefreshCells();
    if (!animate) {
        Slide(mShownY, 0).Complete();
        return 0;
    }
    const Action switchOn{this, [this] { node->SetActive(true); }};
    // The items cannot be scrolled until the slide is over. The result is the delay and the slide
    // together, 0.6 seconds without a delay, so that the caller can line up what follows.
    return Slide(mShownY, delay, switchOn).Call({this, [this] { itemRect->SetEnabled(true); }}).Duration();
}

void ScrollBaseLayer2::Hide(bool animate, bool hideAll, float delay, bool) {
    m_curClickItemId.clear();
    // For an item bar 400 units high the layer counts 700. Hiding it all drops it by 1050 and then
    // switches the node off; otherwise it drops by 518 and the notch offset, and the node stays
    // active.
    const float drop = hideAll ? m_uiHeight * 1.5f : GameUtil::GetNotchScreenOffset() + m_uiHeight * 0.74f;
    const Tween slide = Slide(mShownY - drop, delay);
    if (hideAll) slide.Call({this, [this] { node->SetActive(false); }});
    if (!animate) slide.Complete();
}

float ScrollBaseLayer2::PlayCategoryScrollRectDemoAction(float delay) {
    return Tweens::Sequence()
        .Wait(delay)
        .Append(ScrollTo(categoryRect, 1, kDemoSeconds))
        .Append(ScrollTo(categoryRect, 0, kDemoSeconds))
        .Duration();
}

void ScrollBaseLayer2::SetItemsBar(bool isShow, bool animate) {
    const Tween scale = Tweens::Scale(m_itemsBar, isShow ? m_itemsBar->LocalScale() : Vec3(0), 0.2f);
    if (!animate) scale.Complete();
}

}  // namespace lk
