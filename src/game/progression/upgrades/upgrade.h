// The shop that opens before a level: better foods and tools for coins or a video, and a choice of the decorations that
// cards have won. The tabs and the icon bar are in upgrade.cpp, the list of an item's levels in upgrade_levels.cpp.
#pragma once

#include "engine/tween/tween.h"
#include "game/frame/popups/popup_window_base.h"
#include "game/progression/upgrades/upgrade_data.h"

namespace lk {

class ScrollView;

class Upgrade : public PopupWindowBase {
public:
    // Once it has hidden, however it was closed. UpgradeData::ChangeKey then holds what has changed.
    Event<> Action;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    enum class Tab { None, Props, Decoration };

    static constexpr const char* kVideoKey = "P001LevelUpgradeAD";
    // How many levels a purchase and a video add.
    static constexpr int kCoinStep = 1, kVideoStep = 2;

    static int LevelOf(std::string_view key) { return UpgradeData::instance().GetUpgrageLockLevel(key); }
    static std::string LevelKey(std::string_view key, int level);
    static bool IsDecoration(std::string_view key);
    static bool IsOffered(std::string_view key);
    static bool WantsAttention(std::string_view key);

    void OnShowComplete() override;
    void OnHideComplete() override;
    void CleanOnDestroy() override;

    // Tabs and icons
    void InitIcon();
    void IconClick();
    void InitIconTips();
    bool PropsGameFalse() const;
    void PropsClick();
    void DecorationClick();
    bool SelectTab(Tab tab);
    void IconBarChange();
    void SelectIcon(Ref<Node> icon);
    void IconBarCallback();
    void AddListenerDataChange(const std::string& key);
    void PropsMove();
    Routine StartLevel();
    void CompareKey() const;

    // Levels
    void ShowLevelIcon(const std::string& key);
    void RefreshAfterOffer();
    void AddRows(int count);
    void ShowLVIcon(const std::string& key, int level);
    void LVIconClick(const std::string& key, int level);
    void UseDecoration(const std::string& key, int level);
    void Buy(const std::string& key, int level);
    void RequestVideo(const std::string& key, int level);
    void WatchAD(const std::string& videoKey);
    void Grant(const std::string& key, int level);
    void ApplaudRow(int level);
    Routine Celebrate(std::string key, int steps, lk::Action beforeScrolling = {});
    Routine LVIconScrollMove(int rows);
    Ref<Node> Row(int level) const { return LVBarContents->Child(level - 1); }

    // The hint at the upgrade that a special guest waits for
    bool SelectSpecialDemand();
    void installTips();
    void DestroyTipsObj();

    // One child for each item, named by its key.
    Ref<Node> IconBarContents;
    // One child for each level.
    Ref<Node> LVBarContents;
    Ref<ScrollView> LVBarScrollViewTrans;
    // The only way on: the shop has no way home.
    Ref<Node> startObj;
    // It shows while it is below the first of these and above the second.
    Ref<Node> arrow, arrowPos1, arrowPos2;
    Ref<Node> particlePos;
    Ref<Node> Props, Decoration, PropsTips, DecorationTips;
    Ref<Node> TipsObjParent, TipsObj;

    Tab selectType = Tab::None;
    // The selected icon.
    Ref<Node> selectKey;
    // The levels at opening.
    UpgradeData::Levels InitKey;
    // What the video that is playing will give.
    std::string watchAdStr;
    int watchAdInt = 0;
    bool TipsDown = false;
    // A new level is stored as soon as it is paid for, but the lists keep the old one until it has been celebrated.
    bool mIsCelebrating = false;
    Tween mPreview;
};

}  // namespace lk
