// The dress-up picker: a bar of categories over a bar of items, sliding in from the bottom of the screen. It tells its
// page what was tapped or dropped, and unlocks what is locked. The sources are split by subject: the bars, touches on
// items, and unlocking.
#pragma once

#include <set>

#include "engine/tween/tween.h"
#include "game/dressup/dress_category.h"
#include "game/dressup/picker/scroll_item_data.h"

namespace lk {

class CanvasGroup;
class QVNative;
class ScrollCategoryUtil;
class ScrollItemUtil2;
struct ScrollCategoryConfig;
struct ScrollItemsConfig;

class ScrollBaseLayer2 : public Component {
public:
    using Keys = std::vector<std::string>;
    using Cell = Ref<ScrollItemUtil2>;

    static constexpr const char* kBlueprint = "UI/P002_Dress/UI/SideBar2";
    // While this saved value is 1, every item is free.
    static constexpr const char* kCheatKey = "IsClothesCheat";

    Callback<Ref<ScrollCategoryUtil>> OnItemCategoryCallback;
    // A free item was chosen; a finger came down on a cell; a copy of its icon was pulled out, moved and dropped.
    Callback<Cell> OnItemCustomClick, OnItemCustomBegin, OnItemCustomFirstDragOut, OnItemCustomMoving, OnItemCustomEnd;
    // Where in the interface's world the last copy was dropped.
    Vec3 cloneItemPos{0};

    Ref<Node> m_uiLayer;
    // Where the page parks the HUD's next button.
    Ref<Node> nextBtnPos;

    // Call these two in this order.
    void JudgeHasNew(const Keys& categories);
    // The bar holds `count` tabs, one for each category.
    void InitCategoryIcons(int count, const Keys& categories);

    // Marks these item indexes as worn.
    void SetSelectedIcons(const OutfitMap& iconMap);
    // Only for an item of the open category.
    void SetItemIsSelected(const std::string& itemKey);
    // As a tap on its tab would; does nothing while that is out of sight.
    void ClickedCategoryByKey(const std::string& key);

    // In place at once, with the items of this category showing: for a page that opens with the picker ready. Call it
    // after the two above.
    void Open(const std::string& category);
    // These two answer the seconds until they are done. The slides make no sound of their own, whatever `playSound`.
    float Show(bool animate = true, float delay = 0, bool playSound = true);
    float PlayCategoryScrollRectDemoAction(float delay);
    // Without `hideAll` the category bar stays in sight.
    void Hide(bool animate, bool hideAll, float delay = 0, bool playSound = true);
    void SetItemsBar(bool isShow, bool animate);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static ScrollItemData& Records() { return ScrollItemData::GetInstance(); }
    static eItemState StateOf(const std::string& itemKey);

    // The bars
    void CategoryTouchUp(Vec3 point, Ref<Node> cell);
    void ClickedCategoryItem(Ref<ScrollCategoryUtil> cell);
    void BringIntoView(int categoryIndex, float delay);
    Routine SwitchItems(std::string category);
    void LoadItems(const ScrollCategoryConfig& category);
    ItemData MakeItemRecord(int index);
    void Select(const std::string& category, std::string itemKey);
    void RefreshBars();
    void RefreshLocks();
    Tween Slide(float toY, float delay, Action atStart = {});
    // A finger has strayed too far from where it came down to be tapping.
    bool HasStrayed(Vec3 point) const;

    // Touches on items
    void ItemTouchDown(Vec3 point, Ref<Node> cell);
    void ItemTouchMove(Vec3 point, Ref<Node> cell);
    void ItemTouchUp(Vec3 point, Ref<Node> cell);
    void PullOut(Cell cell);
    void Drop(Cell cell);
    void LoadAssetClick(Cell cell, bool isClick);
    void ClickedItem(Cell cell, bool isNotify);
    void Choose(Cell cell, bool isNotify);
    void MarkSeen(const std::string& itemKey);

    // Unlocking
    void StartUnlock(Cell cell);
    void AskForVideo(const ScrollItemsConfig& item);
    void OnNotifyGetFree(const std::string& key, int rewarded);
    void Buy(const ScrollItemsConfig& item, Vec3 cellPosition);
    void OpenNewHandGift(const std::string& itemKey);
    void OpenCardGet(const std::string& itemKey);
    void UnlockItemByKey(const std::string& key);
    void RefreshRedDot(const Keys& wonPerhaps);

    // The categories whose items have been shown off by a scroll in this run.
    static inline std::set<std::string> s_demoInfos;

    // Its own rectangle.
    Ref<Node> selfRect;
    Ref<RecyclingList> categoryRect, itemRect;
    Ref<Node> m_itemsBar, m_dragLayer;
    Ref<CanvasGroup> m_itemsBarCanvasGroup;
    // Keeps fingers off while the items change.
    Ref<Node> mask;

    // The layer's y when it is shown, and how far it slides.
    float mShownY = 0, m_uiHeight = 0;

    int m_categoryCount = 0;
    Keys m_categoryArray;
    std::string m_selectedCategory;
    // By category: the worn item, and those that are owned but have not been looked at.
    OrderedMap<std::string, std::string> m_selectedIconList;
    OrderedMap<std::string, Keys> m_newIconList;
    // What the new-player gifts and the card draws can still give.
    Keys m_newHandList, m_cardGetList;

    Vec3 mLastTouchPos{0};
    QVNative* lbNative = nullptr;
    // A pull has started an unlock, so the rest of that touch is ignored.
    bool m_isShowDialog = false;
    Cell m_clickedItemIcon;
    // Of the item being handled.
    int _mClickedIconIndex = -1;
    // The key of the video that was asked for.
    std::string m_curClickItemId;
};

}  // namespace lk
