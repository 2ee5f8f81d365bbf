// What the picker's two bars show. Cells are recycled, so each copies the record of its index from here.
#pragma once

#include "engine/scene/node.h"
#include "game/frame/input/drag_info.h"

namespace lk {

class RecyclingList;

// What stands between the player and an item; the values are the items table's `getType`.
enum class eItemState {
    eItemEnable,
    eItemNeedGetfree,
    eItemNeedCoin,
    eItemNeedLogin,
    eItemNeedNewGift,
    eItemNeedAchievement,
    eItemNeedCardGet,
    eItemNeedLevelGet,
};

enum class ItemLoadState { NotLoad, Loading, Loaded, Clicked };

struct ItemData {
    bool isNew = false;
    // Empty, with index 0, for the special cell.
    std::string itemKey;
    std::string category;
    int index = 0;
    eItemState state = eItemState::eItemEnable;
    // It is its category's selection.
    bool isClick = false;
    // "cancel", "camera" or "reset" for the special cell.
    std::string itemSpecialName;
    Ondrel::DragCallback touchBeginBack, touchMovingBack, touchEndBack;
    ItemLoadState loadState = ItemLoadState::NotLoad;
};

struct CategoryData {
    bool isNew = false;
    std::string categoryKey;
    // It is the open one.
    bool isClick = false;
    Ondrel::DragCallback clickDownBack, clickUpBack;
};

// Filled by the picker, and emptied when that is destroyed.
struct ScrollItemData {
    static ScrollItemData& GetInstance() {
        static ScrollItemData instance;
        return instance;
    }

    // In the order of the cells.
    std::vector<ItemData> itemDataList;
    std::vector<CategoryData> categoryDataList;
    // The bars' icons have arrived.
    bool IsCategoryLoadData = false, IsItemLoadData = false;
    Ref<RecyclingList> ItemRect, CategoryRect;
    // How the open category's icons sit in their cells.
    float ItemScale = 1, ItemYPos = 0;

    void AddItemData(ItemData data) { itemDataList.push_back(std::move(data)); }
    void AddCategoryData(CategoryData data) { categoryDataList.push_back(std::move(data)); }
    void UpdateItemData(ItemData data, int index) { itemDataList.at(index) = std::move(data); }
    void UpdateCategoryData(CategoryData data, int index) { categoryDataList.at(index) = std::move(data); }
};

}  // namespace lk
