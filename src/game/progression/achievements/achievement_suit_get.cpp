/*
 * Presents the items of one received achievement and then removes itself; Achievement::Receive has
 * already given them. ShowItems must run before Show, because OnBeginShow starts Present, which
 * reads the task that ShowItems stored. Sounds and effects go along with the steps of that
 * routine.
 */
#include "game/progression/achievements/achievement_suit_get.h"

#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/frame/config/collection_tables.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/sound/common_sound.h"
#include "game/progression/rewards.h"

namespace lk {

LK_COMPONENT(AchievementSuitGet);

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr Sorting kAboveThePopup{SortingLayer::PopupUI3, 110};

}  // namespace

void AchievementSuitGet::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("itemName", itemName);
    f("gifts", gifts);
    f("giftPaos", giftPaos);
    f("suit", suit);
    f("getParticlePos", getParticlePos);
    f("getnewItemParticlePos", getnewItemParticlePos);
}

void AchievementSuitGet::ShowItems(int key) {
    taskConfig = &TaskConfigByte::At(key);
    // Fills in the label's own text, so the placeholder is there for the first call only.
    itemName->SetText(Strings::Replace(itemName->Text(), "{name}", taskConfig->name));
}

void AchievementSuitGet::SetStar(Ref<Node> obj, int count) { Rewards::ShowStars(obj->Find("stars"), count); }

void AchievementSuitGet::OnBeginShow() {
    PopupWindowBase::OnBeginShow();
    Rewards::ShowPicture(suit, "UI/Task/npc", "npc_task00");
    Start(Present());
    // The sound plays only if the effect was created.
    if (Rewards::PlayEffect("Common/get_newitem", getnewItemParticlePos, {SortingLayer::PopupUI3, 101}))
        Common::PlaySoundEffect("Common:029");
}

void AchievementSuitGet::OnShowComplete() {
    PopupWindowBase::OnShowComplete();
    if (PopWindowCanvas()) PopWindowCanvas()->sorting.layer = SortingLayer::PopupUI3;
}

// The waits add up to 0.5 + 0.5 + 0.3 + 1 = 2.3 seconds, plus a frame for each gift after the
// first.
Routine AchievementSuitGet::Present() {
    const std::vector<std::string> items = Strings::Split(taskConfig->SmallImgKey, "#");
    for (size_t i = 0; i < gifts.size(); ++i) {
        if (i > 0) co_await NextFrame();
        // at() throws if the task names fewer items than the popup has gifts; the plain index
        // below relies on that check.
        Rewards::ShowItemPicture(gifts[i], items.at(i));
        SetStar(giftPaos[i], ScrollItemsConfigByte::At(items[i]).StarLevel);
    }
    co_await Seconds(0.5f);

    for (const Ref<Node> bubble : giftPaos) {
        Rewards::PlayEffect("Common/tail02", bubble, kAboveThePopup);
        Tweens::Move(bubble, suit->Position(), kFlightSeconds);
    }
    // Waits as long as the flight takes, so the bubbles vanish on arrival.
    co_await Seconds(kFlightSeconds);
    for (const Ref<Node> bubble : giftPaos) bubble->SetActive(false);
    Rewards::PlayEffect("Main/achieve_get", getParticlePos, kAboveThePopup);
    co_await Seconds(0.3f);

    // The size can be taken only from the loaded picture, hence a callback.
    const auto atNativeSize = [this] { suit->Get<Image>()->SetNativeSize(); };
    Rewards::ShowPicture(suit, taskConfig->BigImagePath, taskConfig->BigImageName, {this, atNativeSize});
    Common::PlaySoundEffect("Common:035");
    co_await Seconds(1);
    // Runs before the node goes, since the callback is a member of this component. It brings back
    // the home button and the sparkles of the list.
    closecallback();
    node->Destroy();
}

}  // namespace lk
