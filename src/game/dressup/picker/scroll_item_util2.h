// A cell of the picker's item bar: the item's icon and stars, and while it is locked a badge that says how to get it.
#pragma once

#include "game/dressup/picker/picker_cell.h"
#include "game/dressup/picker/scroll_item_data.h"

namespace lk {

class Label;

class ScrollItemUtil2 : public PickerCell {
public:
    ItemData m_data;
    // Where the unlock effect plays.
    Ref<Node> m_particle;

    // What the present touch has turned out to be: still a tap, or a pull that carries a copy of the icon.
    bool m_isClick = false, m_isMoved = false, m_isCloned = false;
    Ref<Node> m_cloneNode;
    // The cell's own object, which the bar names by the item.
    Ref<Node> m_itemNode;

    bool CheckItemLock() const { return m_data.state != eItemState::eItemEnable; }
    void SetIsMoved(bool moved) { m_isMoved = moved; }
    bool GetIsMoved() const { return m_isMoved; }
    void SetIsCloned(bool cloned) { m_isCloned = cloned; }
    bool GetIsCloned() const { return m_isCloned; }
    void SetCloneNode(Ref<Node> clone) { m_cloneNode = clone; }
    Ref<Node> GetCloneNode() const { return m_cloneNode; }
    void SetIsClick(bool clicked) { m_isClick = clicked; }
    bool GetIsClick() const { return m_isClick; }
    // The background, frame, icon and stars of an item, or the special cell's button where the key is empty.
    void SetBgAndIcon(const std::string& itemKey, bool isClick);

    void ScrollCellRefresh(int index) override;
    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    // The bar is being dragged, or is still coasting.
    static bool IsScrolling();
    void ShowBadge();
    void ShowPictures() override;
    void ShowSpecialCell();
    void ShowItem(const std::string& itemKey, const std::string& frameSuffix);
    void ShowStars(int count);

    // The badges of a video, a price, and every other way.
    Ref<Node> m_GetFree, m_heartjiaobiao, m_gift;
    Ref<Node> frameB;
    Ref<Node> resetBtn, resetImage;
    Ref<Label> resetText;
    std::vector<Ref<Node>> stars;
};

}  // namespace lk
