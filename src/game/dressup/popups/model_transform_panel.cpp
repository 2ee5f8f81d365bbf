/*
 * Runs the makeover offer from choice to reward. CheckNeed2Show picks the items and stores their
 * keys in Prefs under saveKey; OnBeginShow reads them back, so an offer must be stored before the
 * window opens. Two models are then dressed side by side, and the new one runs through its poses
 * in a loop. Watch asks for the video, and its reward comes back through WatchAd, which starts
 * ApplyConfig2Data. That routine grants the items, plays the change and closes the window; Cancel
 * closes it without a grant.
 */
#include "game/dressup/popups/model_transform_panel.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "game/dressup/model.h"
#include "game/frame/ads/rewarded_video.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/input/clicks.h"
#include "game/frame/page/p_base.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/state/vn_game_manager_tessel.h"
#include "game/frame/util/outfit.h"
#include "game/frame/util/tween_effects.h"
#include "game/frame/util/values.h"
#include "game/progression/cards/card_manager.h"
#include "game/progression/rewards.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(ModelTransformPanel);

using namespace DressCategory;
using GameEvents::PopupStep;

namespace {

constexpr const char* kPlainHair = "hair_1";
// Of an offer's keys. A third is only ever the plain hair.
constexpr size_t kGrantedItems = 2;
constexpr int kItemsOfBothLooks = 4;
constexpr float kEffectScale = 150;
constexpr float kVanishSeconds = 0.6f, kStepInSeconds = 0.8f, kAdmireSeconds = 2;

// The video items that are not owned, category by category.
std::vector<std::string> Candidates(std::initializer_list<std::string_view> categories) {
    std::vector<std::string> keys;
    for (const std::string_view category : categories) {
        for (const ScrollItemsConfig& item : ScrollItemsConfigByte::Rows()) {
            const bool fits = item.Source() == ItemSource::Video && GameUtil::CategoryOf(item.key) == category;
            if (fits && !VNGameManagerTessel::isItemGetted(item.key)) keys.push_back(item.key);
        }
    }
    return keys;
}

void Track(PopupStep step) {
    GameEvents::TrackPopup(GameEvents::Popup::Makeover, step, ModelTransformPanel::PopupSource());
}

}  // namespace

bool ModelTransformPanel::CheckNeed2Show() {
    const auto dresses = Candidates({kDress});
    const auto hairs = Candidates({kLongHair, kHair});
    const auto others = Candidates({kHat, kNeckdeco, kEarring, kFace, kSkin, kWaist, kShoes});
    Log::Error("dresses.Count: {}hairs.Count: {}", dresses.size(), hairs.size());
    if (dresses.empty()) return false;

    std::vector<std::string> offer{Random::Pick(dresses)};
    // Without a hair to offer, the second place goes to the first of the other items, in the order
    // of the categories above, so a hat comes before shoes.
    if (hairs.empty() && !others.empty()) offer.push_back(others.front());
    // The new look always has some hair. With hairs left, an offer is like "dress_5#hair_7";
    // without, it is like "dress_5#hat_2#hair_1", where the last key is only worn and not granted.
    offer.push_back(hairs.empty() ? kPlainHair : Random::Pick(hairs));
    Prefs::SetString(saveKey, Strings::Join(offer, "#"));
    return true;
}

Ref<ModelTransformPanel> ModelTransformPanel::Offer() {
    return CheckNeed2Show() ? PopupWindowFactory::Open<ModelTransformPanel>() : nullptr;
}

std::string ModelTransformPanel::PopupSource() {
    switch (PBase::s_curRunGameNumber) {
        case PageNumber::P000: return "1";
        case PageNumber::P001: return "2";
        case PageNumber::P002: return "3";
    }
    return "";
}

bool ModelTransformPanel::CountVisit() {
    // The count goes up before the test, so with an interval of 3 the offer would fall on visits
    // 3, 6 and 9.
    return ++CardManager::Instance().showTransPanelCount % CardManager::showTransInterval == 0;
}

void ModelTransformPanel::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("modelOldPos", modelOldPos);
    f("modelNewPos", modelNewPos);
    f("btnCancel", btnCancel);
    f("btnApply", btnApply);
    f("particlePos", particlePos);
    f("particlePosBG", particlePosBG);
    f("cloudLeft", cloudLeft);
    f("cloudRight", cloudRight);
    f("breathArrow", breathArrow);
    f("modelPic", modelPic);
    f("modelScale", modelScale);
}

void ModelTransformPanel::OnBeginShow() {
    if (PBase::s_curRunGameNumber == PageNumber::P002) CommonUI::Instance->SetHomeSorting(SortingLayer::Game);
    Track(PopupStep::Shown);
    PopupWindowBase::OnBeginShow();

    // From here on the window works from this copy, so the items granted later are the ones that
    // were shown.
    _newConfig = Prefs::GetString(saveKey);
    Log::Info("{}", _newConfig);
    oldModel = MakeLook(modelOldPos, _oldConfig);
    oldModel->PlayAnimation(AnimationName::aniIdle01, true);
    newModel = MakeLook(modelNewPos, _newConfig);
    ShowOffNewLook();

    GameUtil::AddClickEvent(btnCancel, {this, &ModelTransformPanel::Cancel}, "Common:button", 0);
    BindButton(btnApply, {this, &ModelTransformPanel::Watch});
    // This event also reports videos asked for elsewhere, hence the key check in WatchAd.
    QVNative::Instance().OnRewardedVideoReward.Add(this, &ModelTransformPanel::WatchAd);
    Common::PlaySoundEffect("Common:popup");
}

void ModelTransformPanel::OnShowComplete() {
    PopupWindowBase::OnShowComplete();
    Rewards::PlayEffect("P002_Dress/change_idle", particlePosBG, {SortingLayer::PopupUI1, 60}, kEffectScale);
    GameUtil::PlayBreathAction4(breathArrow, 1.2f, 1);
    GameUtil::PlayBreathAction(btnApply, 1.15f, 0.8f);
}

void ModelTransformPanel::OnBeginHide() { Common::PlaySoundEffect("Common:close"); }

void ModelTransformPanel::OnHideComplete() {
    PopupWindowBase::OnHideComplete();
    PBase::SetSceneTouchEnable(true);
}

Ref<Model> ModelTransformPanel::MakeLook(Ref<Node> marker, const std::string& config) {
    const Ref<Model> model = GameUtil::CreateShopkeeper(marker, Model::ModelDefaultState::None, true);
    model->isPlayIdle02 = false;
    // The models take the layer of the popup's own canvas, so that they are sorted along with it.
    model->SetSorting({PopWindowCanvas()->sorting.layer, 1});
    model->node->SetParent(marker);
    model->node->SetLocalPosition({});
    model->node->SetLocalRotation(Euler(0, 180, 0));
    model->node->SetLocalScale(modelScale);

    // An empty config leaves the model without any of these items.
    for (const std::string& key : Strings::SplitNonEmpty(config, "#")) PutOn(model, key);
    return model;
}

void ModelTransformPanel::PutOn(Ref<Model> model, const std::string& itemKey) {
    const std::string path = GameUtil::GetDressItemPathWithKey(itemKey);
    if (!path.empty()) Log::Info("{}", path);
    // Runs when the item has loaded. Both models share the one counter, so it doesn't matter which
    // look's items arrive first. The path and the start time are captured by value because PutOn
    // has returned by then.
    const auto count = [this, path, asked = Time::Real()] {
        if (!path.empty()) Log::Info("{}timeCount:{}", path, Time::Real() - asked);
        if (++loadItemNum >= kItemsOfBothLooks) modelPic->SetLocalScale(1);
    };
    model->LoadItem(itemKey, {this, count});
}

void ModelTransformPanel::ShowOffNewLook() {
    using enum AnimationName;
    // Each pose with the seconds until the next one. The plain idle comes after each special pose,
    // and one round takes 17.35 seconds.
    constexpr std::pair<AnimationName, float> kPoses[] = {{aniIdle02, 2.1f}, {aniIdle01, 3},   {anihair, 3.1f},
                                                          {aniIdle01, 3},    {anideco, 3.15f}, {aniIdle01, 3}};
    seq = Tweens::Sequence().SetTarget(this);
    for (const auto& [pose, seconds] : kPoses) {
        // The pose is captured by value, since the sequence calls this long after the loop has
        // ended.
        seq.Call({newModel, [model = newModel, pose] { model->PlayAnimation(pose); }}).Wait(seconds);
    }
    seq.SetLoops(kForever);
}

void ModelTransformPanel::Cancel() {
    // Any sooner, Hide would be ignored and input would stay off for good.
    if (State() != WindowState::ShowComplete) return;
    // Input stays off while the window closes; OnHideComplete turns it on again.
    PBase::SetSceneTouchEnable(false);
    Track(PopupStep::Closed);
    Hide(kCloseDelay, false);
}

void ModelTransformPanel::Watch() {
    Track(PopupStep::VideoStarted);
    // The tap is tracked even when this check stops the video from being asked for.
    if (!GameUtil::NetworkAdsCheck()) return;
    Common::PlaySoundEffect("Common:002");
    GameUtil::ShowRewardedVideo(GetFreeKey, FKGetFreeAdsSource::MagicMakeUp);
}

void ModelTransformPanel::WatchAd(const std::string& key, int) {
    if (key != GetFreeKey || !QVNative::Instance().IsRewardItemUnlocked(key)) return;
    // Both buttons go at once, so the player can neither cancel during the change nor ask for a
    // second video.
    btnCancel->SetActive(false);
    btnApply->SetActive(false);
    Start(ApplyConfig2Data());
}

void ModelTransformPanel::GrantItems() const {
    std::vector<std::string> keys = Strings::SplitNonEmpty(_newConfig, "#");
    // Cuts off the plain hair of a three-key offer. The min keeps a shorter list from being padded
    // with empty keys.
    keys.resize(std::min(keys.size(), kGrantedItems));
    for (const std::string& key : keys) {
        Rewards::GiveItem(key, FKUtils::UnlockItemType::MagicPopup);
        VNGameManagerTessel::SetClickItem(key);
        PrefStoreEx::SetInt(key + PrefKeys::kMagicPopupSuffix, 1);
    }
}

Routine ModelTransformPanel::ApplyConfig2Data() {
    Track(PopupStep::Rewarded);
    PBase::SetSceneTouchEnable(false);
    // The grant comes before the first wait, so the player has the items even if the animation is
    // cut short.
    GrantItems();

    // The loop must end first, or its next pose would break into the dressing animation below.
    seq.Kill();
    breathArrow->SetActive(false);
    for (const Ref<Node> old : {cloudLeft, oldModel->node}) {
        // `old` is captured by value because the loop variable is gone when the tween completes.
        Tweens::Scale(old, 0, kVanishSeconds).SetEase(Ease::Linear).OnComplete({old, [old] { old->SetActive(false); }});
    }
    co_await Seconds(kVanishSeconds);

    Tweens::LocalMoveX(cloudRight, 0, kStepInSeconds);
    // Only this move is awaited. The cloud starts with it and takes as long, so both arrive
    // together.
    co_await Tweens::LocalMoveX(modelNewPos, 0, kStepInSeconds);

    newModel->PlayAnimation("anidress");
    Rewards::PlayEffect("Main/fairy", particlePos, {SortingLayer::PopupUI3, 60}, kEffectScale);
    Common::PlaySoundEffect("Common:041");
    Common::PlaySoundEffect("Common:018");
    newModel->ReplaceDataToFile();
    // Listeners get the outfit from the new model itself, while this window is still open.
    CardManager::Instance().TransformPanelOnDressChanged.Raise(
        {newModel->GetDataMap(), newModel->GetIconDataMap(), newModel->GetChangeColorIndex()});
    co_await Seconds(kAdmireSeconds);

    PBase::SetSceneTouchEnable(true);
    Hide(kCloseDelay, false);
}

}  // namespace lk
