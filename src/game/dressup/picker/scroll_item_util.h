// A cell for a plain scroll view, which recycles nothing: it shows itself, and loads its icon, only while it is in
// sight.
#pragma once

#include "game/dressup/picker/scroll_item_data.h"

namespace lk {

class ScrollItemUtil : public Component {
public:
    eItemState state = eItemState::eItemEnable;

    void Init(std::string category, int index, bool isCategoryItem);
    const std::string& Category() const { return mCategory; }

    // The sheet of the background and the icons, and their names in it.
    void UpdateAtlasPath(std::string path) { mAtlasPath = std::move(path); }
    void SetBgIcon(std::string background, std::string icon);
    void SetChangedIconName(std::string selectedIcon) { mChangedIconName = std::move(selectedIcon); }
    void SetSelected(bool isSelected);

    // Makes the badges follow `state`. The price badge is never shown.
    void DoFresh();
    void RefreshHeartNumber();
    bool CheckItemLock() const;
    void SetNewIconVisible(bool visible);

    void Describe(Fields& f) override;
    void OnUpdate() override;

private:
    bool IsInsideViewport() const;
    void ShowPictures();

    Ref<Node> m_bg, m_Sprite, m_GetFree, m_heartjiaobiao, m_gift, m_new;
    std::vector<Ref<Node>> stars;

    std::string mItemKey, mCategory;
    bool mIsCategoryItem = false, mIsSelected = false;
    std::string mAtlasPath, mBgName, mIconName, mChangedIconName;
    std::optional<bool> mIsInSight;
};

}  // namespace lk
