// The card book: every card of the card table, with how much of it has been collected.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class RecyclingList;

class IllustratedBook : public PopupWindowBase {
public:
    static constexpr const char* kFromCardDraw = "book";
    static constexpr const char* IllustratedBookDataEvent = "handbook";

    static void SendEnterEvent();
    static void SendExitEvent();
    // A full card has been enlarged.
    static void SendCheckCardEvent(const std::string& key);

    // Set these before showing. The callback runs as it starts to close.
    std::string reason;
    Action closeCallback;

    // Once ever: shows that the list goes on below.
    Routine PreView();

    void Describe(Fields& f) override;

private:
    void OnBeginShow() override;
    void OnBeginHide() override;

    Ref<RecyclingList> scrollRect;
    Ref<Node> close;
};

}  // namespace lk
