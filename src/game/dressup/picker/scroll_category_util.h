// A tab of the picker's category bar.
#pragma once

#include "game/dressup/picker/picker_cell.h"
#include "game/dressup/picker/scroll_item_data.h"

namespace lk {

class ScrollCategoryUtil : public PickerCell {
public:
    CategoryData m_data;

    void ScrollCellRefresh(int index) override;
    void OnCreate() override;

private:
    void ShowPictures() override;
};

}  // namespace lk
