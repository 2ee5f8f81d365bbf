// A card of the book, enlarged.
#pragma once

#include "game/frame/popups/popup_window_base.h"
#include "game/progression/cards/card_item_data.h"

namespace lk {

// The view that ShowItem fills keeps a pointer to the record instead of a copy, so the record must
// outlive that view.
class CardClickShow : public PopupWindowBase {
public:
    void ShowItem(CardItemData& card);

    void Describe(Fields& f) override;

private:
    void OnBeginShow() override;
    void OnShowComplete() override;
    void OnBeginHide() override;

    Ref<Node> cardPos, particlePos, particle;
};

}  // namespace lk
