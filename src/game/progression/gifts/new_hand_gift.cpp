/*
 * Runs a popup that shows one gift, counts the videos watched for it and hands over its items when
 * there are enough. OnCreate settles how many videos a gift takes and wires the buttons; OnStart
 * then chooses the gift and draws it. A finished video comes back through WatchAd, which saves the
 * new count and calls Grant once the count is reached. The counts live in prefs under a key for
 * each gift, so progress outlasts the popup. Grant ends by starting Celebrate, which closes the
 * popup.
 */
#include "game/progression/gifts/new_hand_gift.h"

#include "engine/core/faults.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "engine/storage/saved_count.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/dressup/model.h"
#include "game/frame/ads/rewarded_video.h"
#include "game/frame/config/collection_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/input/clicks.h"
#include "game/frame/page/p_base.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/util/device.h"
#include "game/frame/util/particles.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/progression_events.h"
#include "game/progression/rewards.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(NewHandGift);

using GameEvents::NewGiftStep;

namespace {

constexpr Sorting kAboveThePopup{SortingLayer::PopupUI3, 100};
// The name of the node, and of its sprite in each gift's sheet.
constexpr const char* kBackground = "newhandbg";
// Where the town rests for the gift to fly into the dress shop.
constexpr float kDressShopScrollX = 445;

// Gift 2 is kept under "NewHandIndex2". Players' progress hangs on this format: with another one,
// their counts would start again from 0.
std::string VideosWatchedKey(int gift) { return fmt::format("NewHandIndex{}", gift); }

int VideosWatched(int gift) { return Prefs::GetInt(VideosWatchedKey(gift)); }

}  // namespace

void NewHandGift::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("EffectPos", EffectPos);
    f("EffectBGPos", EffectBGPos);
    f("ParticlePos", ParticlePos);
    f("NPC", NPC);
    f("Objs", Objs);
    f("pao", pao);
    f("num", num);
}

void NewHandGift::OnCreate() {
    // The signal carries the key of the video that was rewarded, and WatchAd drops the keys that
    // aren't this popup's.
    QVNative::Instance().OnRewardedVideoReward.Add(this, [this](const std::string& key, int) { WatchAd(key); });
    // Must be settled before OnStart, because FirstLockedGift compares the saved counts with it.
    // At 3, a gift with two videos watched is still locked; at the default of 1 it would be open.
    if (GameUtil::IsChinaAndroid()) AdsCount = 3;
    mVideoButton = BindButton(node->FindDeep("btn_ad"), {this, &NewHandGift::RequestVideo}, 1, false);
    BindCloseButton("close", {this, [this] { GameEvents::TrackNewGift(NewGiftStep::Closed, index); }});
}

void NewHandGift::OnStart() {
    // A caller's choice wins. Otherwise the first locked gift is shown, or the last one, 3, when
    // none is locked.
    index = P002index != 0 ? P002index : FirstLockedGift().value_or(kGiftCount);
    GameEvents::TrackNewGift(NewGiftStep::Shown, index);
    const NewhandConfig& gift = NewhandConfigByte::At(index);
    // "a#b" gives two items. ShowModel dresses the shopkeeper in this list and Grant gives it
    // away, so it is filled before LoadDressData runs.
    Gifts = Strings::Split(gift.IconKey, "#");

    GameUtil::PlayBreathAction(mVideoButton, 1.1f, 0.6f);
    GameUtil::PlayParticleFromResourceNew(gift.ParticlePath + ".blueprint", EffectBGPos, {}, 1, kAboveThePopup.layer,
                                          kAboveThePopup.order);
    ShowPictures(gift);
    refreshNum();
    LoadDressData();
}

std::optional<int> NewHandGift::FirstLockedGift() const {
    for (int gift = 1; gift <= kGiftCount; ++gift) {
        // With AdsCount 3 and counts of 3, 1 and 0, the answer is gift 2. GetNewHandDown relies on
        // the empty result to tell that no gift is left.
        if (VideosWatched(gift) < AdsCount) return gift;
    }
    return std::nullopt;
}

// A bubble that the row gives no picture is a fault of the table, and stays empty.
void NewHandGift::ShowPictures(const NewhandConfig& gift) {
    const auto sprites = Strings::Split(gift.IconName, "#");
    // The bubbles set the pace: names in the row beyond the last bubble are passed over without a
    // report.
    for (int i = 0; i < pao->ChildCount(); ++i) {
        const Ref<Node> bubble = pao->Child(i);
        if (std::cmp_less(i, sprites.size())) {
            Rewards::ShowPicture(bubble->FindDeep("gift"), gift.IconPath, sprites[i]);
        } else {
            Faults::Report(fmt::format("The new-player gift {} has no picture for its bubble {}", index, i + 1));
            bubble->SetActive(false);
        }
    }
    Rewards::ShowPicture(node->FindDeep(kBackground), gift.BackgroundPath, kBackground);
}

void NewHandGift::refreshNum() {
    num->node->SetActive(GameUtil::IsChinaAndroid());
    num->SetText(fmt::format("{}/{}", VideosWatched(index), AdsCount));
}

Routine NewHandGift::ShowModel() {
    const Ref<Model> model = GameUtil::CreateShopkeeper(NPC, Model::ModelDefaultState::None, true);
    if (!model) co_return;
    model->SetSorting({SortingLayer::PopupUI1, SortingOrder() + 10});
    for (const std::string& item : Gifts) {
        model->LoadItem(item);
        // One item is loaded in each frame, so that the work isn't all done in a single one.
        co_await NextFrame();
    }

    // Never ends by itself. A round takes 2 + 3 × 4 = 14 seconds: the idle pose at 2, then hair at
    // 6, dress at 10 and decoration at 14.
    while (true) {
        co_await Seconds(2);
        model->PlayAnimation(AnimationName::aniIdle02);
        for (const AnimationName pose : {AnimationName::anihair, AnimationName::anidress, AnimationName::anideco}) {
            co_await Seconds(4);
            model->PlayAnimation(pose);
        }
    }
}

void NewHandGift::RequestVideo() {
    if (!GameUtil::NetworkAdsCheck()) return;
    GameUtil::ShowRewardedVideo(GetFreeKey, FKGetFreeAdsSource::NewGift);
    GameEvents::TrackNewGift(NewGiftStep::VideoStarted, index);
}

void NewHandGift::WatchAd(const std::string& key) {
    // A video of another offer, or one whose reward wasn't unlocked, leaves the count as it is.
    if (key != GetFreeKey || !QVNative::Instance().IsRewardItemUnlocked(GetFreeKey)) return;
    for (const char* sound : {"Common:002", "Common:035", "Common:042"}) Common::PlaySoundEffect(sound);
    // Saved first, since refreshNum and the test below read the count back from prefs. With
    // AdsCount 3, the third video takes it from 2 to 3 and the gift is granted.
    Prefs::SetInt(VideosWatchedKey(index), OneMore(VideosWatched(index)));
    refreshNum();
    if (VideosWatched(index) >= AdsCount) Grant();
}

void NewHandGift::Grant() {
    // Both buttons go before anything is given, so that no further video can be asked for during
    // the celebration.
    CloseButton->SetActive(false);
    mVideoButton->SetActive(false);
    // WatchAd has already saved the last video, so this gift counts as unlocked here. If it was
    // the last locked one, the HUD button that leads to the gifts goes too.
    if (GetNewHandDown()) {
        Prefs::SetInt(PrefKeys::kNewhandGift, 1);
        CommonUI::Instance->newHandButton->SetActive(false);
    }
    for (const std::string& item : Gifts) Rewards::GiveItem(item, FKUtils::UnlockItemType::NewHand);
    GameEvents::TrackNewGift(NewGiftStep::Unlocked, index);
    getSuccessCallback();
    Start(Celebrate());
}

Routine NewHandGift::Celebrate() {
    Rewards::PlayEffect("Common/celebrate", EffectPos, kAboveThePopup);
    // On the home page the gift flies into the dress shop, which takes 2.5 + 1.5 + 1 = 5 seconds
    // before the popup hides. Touch is off meanwhile, because the town scrolls by itself. Other
    // pages have no town to fly over and wait 3 seconds.
    if (PBase::s_curRunGameNumber == PageNumber::P000) {
        PBase::SetSceneTouchEnable(false);
        co_await Seconds(2.5f);
        // Started, not awaited, so the waits below run alongside it. Four bubbles take 0.8 + 4 ×
        // 0.15 = 1.4 seconds, just inside the 1.5 before the card effect; more bubbles or slower
        // hops would overlap it.
        Start(FlyToDressShop());
        co_await Seconds(1.5f);
        Common::PlaySoundEffect("Common:041");
        Rewards::PlayEffect("Main/show_newhandcard", ParticlePos, kAboveThePopup);
        co_await Seconds(1);
        PBase::SetSceneTouchEnable(true);
    } else {
        co_await Seconds(3);
    }
    Hide(kCloseDelay, false);
}

Routine NewHandGift::FlyToDressShop() {
    constexpr float kHopSeconds = 0.15f;
    constexpr Vec3 kAway{0, 500, 0};
    for (const Ref<Node> part : Objs) part->SetActive(false);
    const Ref<Node> town = GameUtil::FindSceneNode("Scroll View")->Get<ScrollView>()->content;
    // Only x changes. The move is awaited, so the bubbles set off once the shop is in view, and
    // then one after another.
    co_await Tweens::AnchoredMove(town, {kDressShopScrollX, town->AnchoredPosition().y}, 0.8f);
    for (const Ref<Node> bubble : pao->Children()) {
        Common::PlaySoundEffect("Common:006");
        co_await Tweens::LocalMove(bubble, kAway, kHopSeconds);
        bubble->SetActive(false);
    }
}

}  // namespace lk
