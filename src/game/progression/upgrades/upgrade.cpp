#include "game/progression/upgrades/upgrade.h"

#include "assets/resources_manager.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/config/upgrade_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/page/p_base.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/cards/card_manager.h"
#include "game/progression/main_data.h"
#include "game/progression/progression_events.h"
#include "game/progression/rewards.h"
#include "game/progression/tips/no_heart_dialog_util.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(Upgrade);

namespace {

constexpr const char* kIconSheet = "UI/P001_Chef/UI/p001_ficon";
constexpr Color kSelectedTabText{85 / 255.0f, 39 / 255.0f, 39 / 255.0f};

// Set once the popup has been closed before the level that is about to be played.
std::string SeenKey() { return fmt::format("IsFirstLevel{}", MainData::instance().LevelLock); }

// A station is on offer once its level has been reached and the restaurant has presented it.
bool IsStationOpen(int level, std::string_view presentedKey) {
    return MainData::instance().GetMainLevel() >= level && PrefStoreEx::GetInt(presentedKey) == 1;
}

void SetSelected(Ref<Node> button, bool selected) {
    button->Find("Selected")->SetActive(selected);
    button->Find("Unselected")->SetActive(!selected);
}

void SetTabSelected(Ref<Node> tab, bool selected) {
    SetSelected(tab, selected);
    tab->GetInChildren<Label>()->color = selected ? kSelectedTabText : Color{};
    Tweens::Kill(tab);
    Tweens::LocalMoveY(tab, selected ? 16 : 5, 0.25f);
}

}  // namespace

std::string Upgrade::LevelKey(std::string_view key, int level) { return fmt::format("{}_{}", key, level); }

bool Upgrade::IsDecoration(std::string_view key) {
    return std::ranges::count(UpgradeData::UpgradeDecorateList, key) > 0;
}

bool Upgrade::IsOffered(std::string_view key) {
    if (IsDecoration(key) || LevelOf(key) >= UpgradeData::MaxLevel(key)) return false;
    if (key == "BBQ" || key == "BBQS") return IsStationOpen(UpgradeData::kGrillLevel, PrefKeys::kGrillIntroduced);
    if (key == "Pastry" || key == "Plate") return IsStationOpen(UpgradeData::kPastryLevel, PrefKeys::kPastryIntroduced);
    return true;
}

// The next level is affordable, or a card has won a decoration that has not been tried yet.
bool Upgrade::WantsAttention(std::string_view key) {
    if (IsDecoration(key)) {
        return std::ranges::any_of(std::array{2, 3}, [key](int level) {
            const CardItemData* card = CardManager::Instance().GetCard(LevelKey(key, level));
            return card && card->isUpgradeChecked == CardItemData::kUpgradeWaiting;
        });
    }
    if (LevelOf(key) >= UpgradeData::MaxLevel(key)) return false;
    const UpgradelItemsConfig* next = UpgradelItemsConfigByte::Tem(LevelKey(key, LevelOf(key) + 1));
    return next && GameDataManager::GetCoinNumber() >= next->num;
}

void Upgrade::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("IconBarContents", IconBarContents);
    f("LVBarContents", LVBarContents);
    f("IconBarScrollViewTrans", IconBarScrollViewTrans);
    f("LVBarScrollViewTrans", LVBarScrollViewTrans);
    f("startObj", startObj);
    f("arrow", arrow);
    f("arrowPos1", arrowPos1);
    f("arrowPos2", arrowPos2);
    f("particlePos", particlePos);
    f("Props", Props);
    f("Decoration", Decoration);
    f("PropsTips", PropsTips);
    f("DecorationTips", DecorationTips);
    f("TipsObjParent", TipsObjParent);
}

void Upgrade::OnCreate() {
    CommonUI::Instance->homeButton->SetActive(false);
    CommonUI::Instance->SetCountersActive(true);
    CommonUI::Instance->SetCountersSorting(SortingLayer::PopupUI2);
    GameUtil::PlayBreathAction(startObj, 1.05f, 1.5f);

    InitDefault();
    for (const char* key : UpgradeData::UpgradeList) InitKey[key] = LevelOf(key);
    for (const char* key : UpgradeData::UpgradeDecorateList) InitKey[key] = LevelOf(key);

    UpgradeData::instance().OnUpgradeDataChange.Add(this, &Upgrade::AddListenerDataChange);
    QVNative::Instance().OnRewardedVideoReward.Add(this, [this](const std::string& key, int) { WatchAD(key); });
    NoHeartDialogUtil::OnCloseCallback.Add(this, &Upgrade::RefreshAfterOffer);
    // The draw popup's one slot: this replaces whatever a page left there.
    Event<>& cardsClosing = CardManager::Instance().CardGetCloseBeginCallback;
    cardsClosing.Clear();
    cardsClosing.Add(this, [this] {
        if (PBase::s_curRunGameNumber != PageNumber::P001 || !selectKey) return;
        ShowLevelIcon(selectKey->name);
        InitIconTips();
    });
}

void Upgrade::InitDefault() { UpgradeData::instance().InitDefaults(); }

void Upgrade::OnStart() {
    InitIcon();
    IconClick();
    InitIconTips();
    BindButton(startObj, {this, [this] { Start(StartLevel()); }});
    const auto bindTab = [this](Ref<Node> tab, void (Upgrade::*select)(), GameEvents::PopupStep step) {
        const auto click = [=, this] {
            (this->*select)();
            DestroyTipsObj();
            GameEvents::TrackPopup(GameEvents::Popup::Upgrade, step);
        };
        BindButton(tab, {this, click}, 1, false);
    };
    bindTab(Props, &Upgrade::PropsClick, GameEvents::PopupStep::PropsTab);
    bindTab(Decoration, &Upgrade::DecorationClick, GameEvents::PopupStep::DecorationTab);
    if (!PropsGameFalse()) PropsClick();
    IconBarScrollViewTrans->onValueChanged.Add(this, &Upgrade::IconBarCallback);
}

// The HUD's home button stays out of sight, unless a popup over the shop has it for its own close.
void Upgrade::OnLateUpdate() {
    const Ref<CommonUI> hud = CommonUI::Instance;
    if (hud && !hud->homeIsClose) hud->homeButton->SetActive(false);
}

void Upgrade::OnShowComplete() {
    PopupWindowBase::OnShowComplete();
    if (selectType != Tab::Decoration) PropsMove();
}

// However the shop closes, what it changed is committed: after a close of its own, the level just applied would never
// reach the restaurant, and the last start press's upgrades would be celebrated again.
void Upgrade::OnHideComplete() {
    PopupWindowBase::OnHideComplete();
    CompareKey();
    Action.Raise();
    CommonUI::Instance->homeButton->SetActive(true);
    Prefs::SetInt(SeenKey(), 1);
}

void Upgrade::CleanOnDestroy() {
    if (CommonUI::Instance) CommonUI::Instance->SetCountersActive(false);
}

void Upgrade::InitIcon() {
    for (const Ref<Node> icon : IconBarContents->Children()) icon->SetActive(IsOffered(icon->name));
}

void Upgrade::IconClick() {
    const auto showPictures = [](Ref<Node> icon, const std::string& key) {
        const std::string& sprite = UpgradeCategoryConfigByte::At(key).IconName;
        Rewards::ShowPicture(icon->Find("Selected")->Child(0), kIconSheet, sprite);
        Rewards::ShowPicture(icon->Find("Unselected")->Child(0), kIconSheet, sprite + "_01");
    };
    for (const Ref<Node> icon : IconBarContents->Children()) {
        showPictures(icon, icon->name);
        const auto click = [this, icon] {
            ShowLevelIcon(icon->name);
            DestroyTipsObj();
        };
        BindButton(icon, {this, click}, 1.05f);
    }
}

void Upgrade::InitIconTips() {
    PropsTips->SetActive(false);
    DecorationTips->SetActive(false);
    for (const Ref<Node> icon : IconBarContents->Children()) {
        const bool shown = WantsAttention(icon->name);
        icon->Find("tip")->SetActive(shown);
        if (shown) (IsDecoration(icon->name) ? DecorationTips : PropsTips)->SetActive(true);
    }
}

bool Upgrade::PropsGameFalse() const {
    return std::ranges::none_of(IconBarContents->ChildrenView(), &Node::IsActiveSelf);
}

// False when it is selected already.
bool Upgrade::SelectTab(Tab tab) {
    if (std::exchange(selectType, tab) == tab) return false;
    SetTabSelected(Props, tab == Tab::Props);
    SetTabSelected(Decoration, tab == Tab::Decoration);
    return true;
}

void Upgrade::PropsClick() {
    if (!SelectTab(Tab::Props)) return;
    InitIcon();
    if (!SelectSpecialDemand()) IconBarChange();
}

// The abacus is the one decoration that is the player's choice; the others come with the levels.
void Upgrade::DecorationClick() {
    if (!SelectTab(Tab::Decoration)) return;
    for (const Ref<Node> icon : IconBarContents->Children()) icon->SetActive(false);
    ShowLevelIcon("Abacus");
}

void Upgrade::IconBarChange() {
    const auto first = std::ranges::find_if(IconBarContents->ChildrenView(), &Node::IsActiveSelf);
    if (first == IconBarContents->ChildrenView().end()) return Log::Info("LevelIcon Name Is Null");
    ShowLevelIcon((*first)->name);
}

void Upgrade::SelectIcon(Ref<Node> icon) {
    if (LastIcon) {
        SetSelected(LastIcon, false);
        arrow->SetPosition({arrow->Position().x, icon->Position().y, arrow->Position().z});
    }
    selectKey = LastIcon = icon;
    SetSelected(selectKey, true);
}

// The arrow keeps beside the selected icon while the bar scrolls, within its band.
void Upgrade::IconBarCallback() {
    if (!selectKey) return;
    const float y = selectKey->Position().y;
    arrow->SetPosition({arrow->Position().x, y, arrow->Position().z});
    arrow->SetActive(y >= arrowPos2->Position().y && y <= arrowPos1->Position().y);
}

void Upgrade::LvBarCallBack() { DestroyTipsObj(); }

void Upgrade::AddListenerDataChange(const std::string& key) {
    if (mIsCelebrating) return;
    InitIconTips();
    if (IsDecoration(key) || IsOffered(key)) {
        ShowLevelIcon(key);
    } else {
        InitIcon();
        IconBarChange();
    }
    PropsMove();
}

// Closes when there is nothing more to choose, which on the decoration tab is after every choice.
void Upgrade::PropsMove() {
    if (PropsGameFalse()) Hide(kCloseDelay, false);
}

Routine Upgrade::StartLevel() {
    Common::PlaySoundEffect("Common:023");
    PBase::SetSceneTouchEnable(false);
    Rewards::PlayEffect("Common/click_btn", startObj, {SortingLayer::PopupUI4, 100});
    for (const char* key : UpgradeData::UpgradeList) {
        const UpgradelItemsConfig* kept = UpgradelItemsConfigByte::Tem(LevelKey(key, LevelOf(key)));
        if (kept) GameEvents::TrackUpgradeKept(key, *kept);
    }
    GameEvents::TrackClickButton(GameEvents::Button::UpgradeStart);
    co_await Seconds(1);
    PBase::SetSceneTouchEnable(true);
    Hide(0, false, false);
}

void Upgrade::CompareKey() {
    UpgradeDataKey.clear();
    for (const auto& [key, level] : InitKey) {
        const int* set = ChangeKey.Find(key);
        if (set && *set != level) UpgradeDataKey[key] = *set;
    }
    UpgradeData::instance().ChangeKey = UpgradeDataKey;
}

// A level that the player has tried before opens on the upgrade that its special guest is waiting for.
bool Upgrade::SelectSpecialDemand() {
    const GuestManager::SpecialDemand demand = GuestManager::GetSpecialGuestKey();
    if (demand.item.empty() || TipsDown || Prefs::GetInt(SeenKey()) != 1) return false;
    if (demand.level != LevelOf(demand.item) + 1) return false;
    IsTips = TipsDown = true;
    ShowLevelIcon(demand.item);
    return true;
}

// Quiet when the template is missing: the hint is a help, not a part of the shop.
Ref<Node> Upgrade::installTips() {
    if (!std::exchange(IsTips, false)) return nullptr;
    const Asset<Blueprint> hint = ResourcesManager::TryLoad<Blueprint>("UI/P001_Chef/UI/Upgrade_it.blueprint");
    return hint ? hint->Instantiate(TipsObjParent) : nullptr;
}

void Upgrade::DestroyTipsObj() { Rewards::Dismiss(TipsObj); }

}  // namespace lk
