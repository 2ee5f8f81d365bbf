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

    // One row of an item's level list, from the items table.
    struct Icon {
        Icon(Ref<Node> item, std::string txt, std::string price, int money, std::string key, std::string iconPath,
             std::string iconName)
            : Item(item),
              Txt(std::move(txt)),
              Price(std::move(price)),
              Money(money),
              Key(std::move(key)),
              IconPath(std::move(iconPath)),
              IconName(std::move(iconName)) {}

        Ref<Node> Item;
        std::string Txt, Price;
        int Money = 0;
        std::string Key, IconPath, IconName;
    };

    // The levels set while the shop is open, by key.
    UpgradeData::Levels ChangeKey;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    // The first run's levels of the items.
    void InitDefault();
    // Tabs and icons
    void InitIcon();
    void IconClick();
    void InitIconTips();
    bool PropsGameFalse() const;
    void PropsClick();
    void DecorationClick();
    void IconBarChange();
    void AddListenerDataChange(const std::string& key);
    void PropsMove();
    void CompareKey();
    // Levels
    void ShowLevelIcon(const std::string& key);
    void ShowLVIcon(const std::string& key, int level);
    void LVIconClick(const std::string& key, int level);
    // For the shop's own video.
    void WatchAD(const std::string& videoKey);
    // By that many rows.
    Routine LVIconScrollMove(int rows);
    // The hint at the upgrade that a special guest waits for: made once, when it is due.
    Ref<Node> installTips();
    void DestroyTipsObj();
    // The scroll handlers of the icon bar and of the level list.
    void IconBarCallback();
    void LvBarCallBack();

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

    bool SelectTab(Tab tab);
    void SelectIcon(Ref<Node> icon);
    Routine StartLevel();

    void RefreshAfterOffer();
    void AddRows(int count);
    void UseDecoration(const std::string& key, int level);
    void Buy(const std::string& key, int level);
    void RequestVideo(const std::string& key, int level);
    void Grant(const std::string& key, int level);
    void ApplaudRow(int level);
    Routine Celebrate(std::string key, int steps, lk::Action beforeScrolling = {});
    Ref<Node> Row(int level) const { return LVBarContents->Child(level - 1); }

    bool SelectSpecialDemand();

    // One child for each item, named by its key.
    Ref<Node> IconBarContents;
    // One child for each level.
    Ref<Node> LVBarContents;
    Ref<ScrollView> IconBarScrollViewTrans, LVBarScrollViewTrans;
    // The only way on: the shop has no way home.
    Ref<Node> startObj;
    // It shows while it is below the first of these and above the second.
    Ref<Node> arrow, arrowPos1, arrowPos2;
    Ref<Node> particlePos;
    Ref<Node> Props, Decoration, PropsTips, DecorationTips;
    Ref<Node> TipsObjParent, TipsObj;

    Tab selectType = Tab::None;
    // The selected icon, both of them: the next selection deselects LastIcon.
    Ref<Node> selectKey, LastIcon;
    // The levels at opening, and at the start press those of ChangeKey that differ from them.
    UpgradeData::Levels InitKey, UpgradeDataKey;
    // What the video that is playing will give.
    std::string watchAdStr;
    int watchAdInt = 0;
    // The special guest's hint is to be made, and was already chosen while the shop is open.
    bool IsTips = false, TipsDown = false;
    // A new level is stored as soon as it is paid for, but the lists keep the old one until it has been celebrated.
    bool mIsCelebrating = false;
    Tween mPreview;
};

}  // namespace lk
