// Opens when a level's task has failed. A video continues the level; closing gives it up.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class GameLose : public PopupWindowBase {
public:
    static constexpr const char* GetFreeKey = "_PopUpGameLoseWatchAds_";

    void Describe(Fields& f) override;
    void OnCreate() override;

    void ClickAds();
    // Whenever a rewarded video closes; only a finished one of this popup's key continues.
    void OnGetFreeVideoCallback(const std::string& key, int tag);

    // Continue, and give up. At most one of them is called.
    Action OnGetfreeCallback;
    Action OnCloseCallback;

private:
    void OnBeginShow() override;

    Ref<Node> showAdsBtn;
};

}  // namespace lk
