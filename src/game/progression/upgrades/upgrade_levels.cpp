// The upgrade popup's list of the selected item's levels, and what their buttons do.

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "game/frame/ads/rewarded_video.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/page/p_base.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/state/vn_game_manager_tessel.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/frame/util/values.h"
#include "game/progression/cards/card_get.h"
#include "game/progression/progression_events.h"
#include "game/progression/rewards.h"
#include "game/progression/tips/no_heart_dialog_util.h"
#include "game/progression/upgrades/upgrade.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "platform/bridge/qv_native.h"

namespace lk {

namespace {

constexpr const char* kButton = "Button";
constexpr Sorting kAboveThePopup{SortingLayer::PopupUI3, 100};
constexpr float kCelebrationSeconds = 1.2f;
constexpr float kSecondsPerRow = 0.5f;

// The faces of a row's button, each a child of that name.
enum class Mark { gained, upgrade, AD, before, current, use, get };

// Only faces whose press does something breathe; `gained`, `before` and `current` stand still.
bool Invites(Mark mark) { return mark != Mark::gained && mark != Mark::before && mark != Mark::current; }

void SetText(Ref<Node> row, std::string_view name, std::string_view text) {
    row->FindDeep(name)->GetInChildren<Label>(Search::All)->SetText(GameUtil::DealString(text));
}

void ShowMark(Ref<Node> button, Mark mark) {
    button->SetActive(true);
    // Faces are matched by enumerator name, so renaming a `Mark` without renaming its child node
    // leaves the button with no face.
    for (const Ref<Node> face : button->Children()) face->SetActive(face->name == EnumName(mark));
    if (Invites(mark)) return GameUtil::PlayBreathAction(button, 1.25f);
    // Rows are shared by all items, so this button may still be breathing for the item shown
    // before. The scale is reset because the animation can stop in mid-swell.
    GameUtil::StopBreathAction(button);
    button->SetLocalScale(1);
}

}  // namespace

void Upgrade::ShowLevelIcon(const std::string& key) {
    if (key.empty()) return Log::Info("ShowLevelIcon key is null");
    SelectIcon(IconBarContents->Find(key));
    const int maxLevel = UpgradeData::MaxLevel(key);
    // Rows are added and never removed. After an item with five levels, one with three keeps all
    // five rows and switches off rows 4 and 5.
    if (LVBarContents->ChildCount() < maxLevel) AddRows(maxLevel);
    // Runs to the number of rows there are, not to `maxLevel`: surplus rows have to be hidden, and
    // AddRows can stop short, which would leave `Row` asking for a missing child.
    for (int level = 1; level <= LVBarContents->ChildCount(); ++level) {
        Row(level)->SetActive(level <= maxLevel);
        // Must follow the activation above, since ShowLVIcon may hide the row again.
        if (level <= maxLevel) ShowLVIcon(key, level);
    }
}

// Coins may have come in.
void Upgrade::RefreshAfterOffer() {
    InitIconTips();
    // During a celebration the stored level is already the new one, so a redraw would hide the
    // very rows that are about to scroll away. Celebrate redraws the list itself at its end.
    if (selectKey && !mIsCelebrating) ShowLevelIcon(selectKey->name);
}

// `count` is the total wanted, not the number to add: with three rows present, 5 makes rows 4 and
// 5.
void Upgrade::AddRows(int count) {
    for (int level = LVBarContents->ChildCount() + 1; level <= count; ++level) {
        const Ref<Node> row = GameUtil::InstantiateDump("UI/P001_Chef/UI/Level.blueprint", LVBarContents);
        if (!row) break;
        row->name = std::to_string(level);
        // The level belongs to the row for good, but the item is looked up at the press, because
        // the same row serves whichever icon is selected then.
        BindButton(row->FindDeep(kButton), {this, [this, level] { LVIconClick(selectKey->name, level); }}, 1);
    }
    mPreview.Kill();
    const Ref<ScrollView> list = LVBarScrollViewTrans;
    // Listening starts only after the preview's own scrolling, which would otherwise dismiss the
    // special guest's hint through LvBarCallBack.
    const auto listen = [this, list] { list->onValueChanged.Add(this, &Upgrade::LvBarCallBack); };
    mPreview = Tweens::Sequence()
                   .Wait(0.25f)
                   .Append(Rewards::ScrollDown(list, 1, 0.5f))
                   .Append(Rewards::ScrollDown(list, 0, 0.5f))
                   .Wait(0.2f)
                   .Call({this, listen});
}

void Upgrade::ShowLVIcon(const std::string& key, int level) {
    const Ref<Node> row = Row(level);
    const UpgradelItemsConfig& offer = UpgradelItemsConfigByte::At(LevelKey(key, level));
    const Icon record(row, offer.name, offer.txt, offer.num, offer.key, offer.iconPath, offer.IconName);
    Rewards::ShowPicture(row->FindDeep("LV1"), record.IconPath, record.IconName);
    SetText(row, "LV_Text", record.Txt);
    SetText(row, "Price_Text", record.Price);
    SetText(row, "money_bar", std::to_string(record.Money));
    const GuestManager::SpecialDemand demand = GuestManager::GetSpecialGuestKey();
    if (demand.item == key && demand.level == level) {
        // installTips gives a node only while `IsTips` is set and clears it, so later redraws of
        // this row make no second hint.
        if (const Ref<Node> hint = installTips()) {
            TipsObj = hint;
            hint->SetLocalScale(1);
        }
    }

    // The distance from the stored level decides the face. For a food at level 2, row 2 gives 0
    // (`gained`), row 3 gives 1 (`upgrade`), row 4 gives 2 (`AD`) and row 5 gives 3 (`before`).
    // For a decoration only 0 is special; any other level depends on ownership.
    const int step = level - LevelOf(key);
    const Mark mark = [&] {
        if (IsDecoration(key)) {
            if (step == 0) return Mark::current;
            return VNGameManagerTessel::isItemGetted(record.Key) ? Mark::use : Mark::get;
        }
        if (step <= 0) return Mark::gained;
        if (step == kCoinStep) return Mark::upgrade;
        return step == kVideoStep ? Mark::AD : Mark::before;
    }();
    ShowMark(row->FindDeep(kButton), mark);
    // Passed levels are hidden, so a food's list begins at its next level. Decorations never get
    // `gained` and keep all their rows.
    row->SetActive(mark != Mark::gained);
}

// Not before the shop is fully shown, nor while it hides: a purchase then would take the coins as the shop goes.
void Upgrade::LVIconClick(const std::string& key, int level) {
    if (State() != WindowState::ShowComplete) return;
    DestroyTipsObj();
    // Worked out afresh from the stored level, with the same steps as in ShowLVIcon; the two must
    // agree. Rows at other distances ignore the press.
    const int step = level - LevelOf(key);
    if (IsDecoration(key)) {
        if (step != 0) UseDecoration(key, level);
    } else if (step == kCoinStep) {
        Buy(key, level);
    } else if (step == kVideoStep) {
        RequestVideo(key, level);
    }
}

// One that is not owned yet leads to the cards that can win it.
void Upgrade::UseDecoration(const std::string& key, int level) {
    const std::string levelKey = LevelKey(key, level);
    if (!VNGameManagerTessel::isItemGetted(levelKey)) {
        if (const auto draw = PopupWindowFactory::Create<CardGet>()) {
            draw->enterKey = levelKey;
            draw->Show();
        }
        return GameEvents::TrackClickButton(GameEvents::Button::LockedDecoration);
    }
    if (CardItemData* card = CardManager::Instance().GetCard(levelKey)) {
        // Has to precede the level write below: that raises the change event, and InitIconTips
        // then reads this mark to decide on the tip.
        card->isUpgradeChecked = CardItemData::kUpgradeApplied;
        CardManager::Instance().SaveData();
    }
    ChangeKey[key] = level;
    // No celebration flag is set here, so the event redraws the list at once, and PropsMove starts
    // closing the shop because the decoration tab has no active icons.
    UpgradeData::instance().SetUpgradwLockLevel(key, level);
    ApplaudRow(level);
}

void Upgrade::Buy(const std::string& key, int level) {
    const UpgradelItemsConfig& offer = UpgradelItemsConfigByte::At(LevelKey(key, level));
    if (GameDataManager::GetCoinNumber() < offer.num) return NoHeartDialogUtil::Show(30, true);

    GameEvents::TrackUpgradeGained(key, offer, false);
    Grant(key, level);
    // Runs after the celebration's wait, when Buy has long returned, so the table row it refers to
    // must outlive this call.
    const auto report = [&offer] { FKUtils::TrackUseCoin(FKUtils::UseCoinType::UpgradeFoods, offer.num, offer.key); };
    const auto onPaid = [=, this] {
        ApplaudRow(level);
        Start(Celebrate(key, kCoinStep, {this, report}));
    };
    CommonUI::Instance->SubCoin(offer.num, Row(level)->Position(), true, {this, onPaid});
}

void Upgrade::RequestVideo(const std::string& key, int level) {
    if (!GameUtil::NetworkAdsCheck()) return;
    // The reward event brings only the video's key, so the item and level are remembered here
    // until WatchAD collects them.
    watchAdStr = key;
    watchAdInt = level;
    GameUtil::ShowRewardedVideo(kVideoKey, FKGetFreeAdsSource::UpgradeFoodAndTool);
}

// Only for a video that the shop asked for: a stray reward would write a level under an empty key.
void Upgrade::WatchAD(const std::string& videoKey) {
    if (videoKey != kVideoKey || !QVNative::Instance().IsRewardItemUnlocked(kVideoKey) || watchAdStr.empty()) return;
    // Emptying the request makes a repeated reward event for the same video give nothing.
    const std::string key = std::exchange(watchAdStr, {});
    GameEvents::TrackUpgradeGained(key, UpgradelItemsConfigByte::At(LevelKey(key, watchAdInt)), true);
    Grant(key, watchAdInt);
    Common::PlaySoundEffect("Common:002");
    ApplaudRow(watchAdInt);
    Start(Celebrate(key, kVideoStep));
}

// Stored as soon as it is paid, not after the celebration: were the shop to go meanwhile, the coins would be taken and
// the level lost. Input stays off until the end of Celebrate.
void Upgrade::Grant(const std::string& key, int level) {
    PBase::SetSceneTouchEnable(false);
    // Must be set before the level is written: the write raises the change event, and
    // AddListenerDataChange would redraw the list under the celebration.
    mIsCelebrating = true;
    ChangeKey[key] = level;
    UpgradeData::instance().SetUpgradwLockLevel(key, level);
}

void Upgrade::ApplaudRow(int level) {
    Rewards::PlayEffect("P001_Chef/upgrade_celebrate", Row(level), kAboveThePopup);
    Common::PlaySoundEffect("Common:016");
}

// `key` is taken by value because the routine outlives the caller's string.
Routine Upgrade::Celebrate(std::string key, int steps, lk::Action beforeScrolling) {
    // The stored level is already the new one, so this counts down from it: a video that led from
    // 2 to 4 clears the buttons of rows 4 and 3.
    for (int i = 0; i < steps; ++i) Row(LevelOf(key) - i)->FindDeep(kButton)->SetActive(false);
    co_await Seconds(kCelebrationSeconds);
    beforeScrolling();
    co_await LVIconScrollMove(steps);

    Rewards::PlayEffect("P001_Chef/upgrade_celebrate02", particlePos, kAboveThePopup);
    Common::PlaySoundEffect("Common:042");
    // Cleared before AddListenerDataChange, which returns at once while it is set and would leave
    // tips and list out of date.
    mIsCelebrating = false;
    PBase::SetSceneTouchEnable(true);
    AddListenerDataChange(key);
}

// Scrolls the top rows out of sight, and comes back for the list that is then drawn without them.
Routine Upgrade::LVIconScrollMove(int rows) {
    // A preview still running would pull the list against this movement.
    mPreview.Kill();
    const Ref<LayoutGroup> layout = LVBarContents->Get<LayoutGroup>();
    // A viewport's height of extra space at the bottom lets the content travel up even when few
    // rows remain below.
    const float restingPadding = std::exchange(layout->padding.bottom, LVBarScrollViewTrans->node->Size().y);
    layout->Rebuild();
    const float x = LVBarContents->AnchoredPosition().x;
    // Takes all rows to be as high as the first. Two rows of 120 move the list by 240 in one
    // second.
    co_await Tweens::AnchoredMove(LVBarContents, {x, Row(1)->Size().y * rows}, kSecondsPerRow * rows);
    layout->padding.bottom = restingPadding;
    LVBarContents->SetAnchoredPosition({x, 0});
}

}  // namespace lk
