/*
 * Runs a guest's patience and draws what the guest waits for. ShowBubble refills the patience,
 * draws the icon and holds the countdown until the bubble has popped in; from then on OnUpdate
 * drains _mBleed through RefreshBleed, which redraws the hearts, raises the angry event and tells
 * the Player when nothing is left. Init must run first, since it sets the guest, the hearts and
 * perHeartTime that the rest relies on.
 */
#include "game/restaurant/level/bubbles/guest_bubble.h"

#include <ranges>

#include "engine/render/sprite_renderer.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/input/custom_event_trigger_listener.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/dynamic_sprites.h"
#include "game/frame/util/particles.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/main_data.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/views/food_base.h"

namespace lk {

LK_COMPONENT(GuestBubble);

namespace {

constexpr std::string_view kSpecialGlow = "Particles/Partical_Blueprint/P001_Chef/special_guest.blueprint";
constexpr std::string_view kOrderSparkle = "Particles/Partical_Blueprint/P001_Chef/guest_demands.blueprint";

// The tea's picture is smaller than the others.
float IconScale(FoodTypeName food, size_t foodCount) {
    // Multiplies the scale that the food came with. A lone tea gets 1.4 and another lone food 1.4
    // * 0.65 = 0.91; in a larger order they get 1.3 and 0.845.
    return (foodCount == 1 ? 1.4f : 1.3f) * (food == FoodTypeName::Tea ? 1 : 0.65f);
}

}  // namespace

Ref<Node> GuestBubble::Heart::Holder() const { return picture->node->Parent(); }

void GuestBubble::Heart::Fill(float amount) const { picture->OwnMaterial()->SetFloat(FillAmount, amount); }

void GuestBubble::Describe(Fields& f) {
    BubbleBase::Describe(f);
    f("sufferance", sufferance);
    f("food", food);
    f("click_box", click_box);
    f("bubble_bg", bubble_bg);
    f("bubble_arraw", bubble_arraw);
}

// The order matters: ResetBleed needs the guest, the maximum and the hearts, and perHeartTime
// divides by the number of hearts, so `sufferance` must not be empty. Without a row for the level
// the maximum keeps its value, 90 at first.
void GuestBubble::Init(Ref<Player> guest) {
    _mPlayer = guest;
    RefreshMaxBleed(MainData::instance().LevelLock);
    for (const Ref<SpriteRenderer> picture : sufferance) mHearts.push_back({.picture = picture});
    mIsHide.assign(mHearts.size(), false);
    ResetBleed(false);
    perHeartTime = mMaxBleed / static_cast<float>(mHearts.size());
    for (const Ref<Node> slot : food) slot->SetActive(false);
    _customEventTriggerListener = CustomEventTriggerListener::Get(click_box);
    _customEventTriggerListener->OnClick.Add(this, [this] { ClickBubbleCallBack.Raise(); });
}

void GuestBubble::ShowBubble(BubbleContentType content, float delay, Action onShown) {
    if (_mPlayer->IsSpecialFood) {
        constexpr Color kSpecialBlue{0.67f, 0.99f, 1};
        bubble_bg->color = bubble_arraw->color = kSpecialBlue;
        special_guest = GameUtil::PlayParticleFromResourceNew(kSpecialGlow, click_box);
    }
    _mBubbleContentType = content;
    ResetBleed(true);
    RefreshIcon();
    // Held until OnPoppedIn, so that no patience is lost while the bubble is delayed or still
    // popping in.
    PauseBleed();
    BubbleBase::ShowBubble(content, delay, {this, [this, onShown] {
                                                OnPoppedIn();
                                                onShown();
                                            }});
}

void GuestBubble::OnPoppedIn() {
    for (const Ref<FoodBase> view : foodObjectsList) {
        view->RefreshIcon();
        if (GameUtil::PlayParticleFromResourceNew(kOrderSparkle, view->node)) Common::PlaySoundEffect("Common:041");
    }
    ResumeBleed();
    GameUtil::PlayBreathAction(click_box, 1.04f, 0.6f);
}

void GuestBubble::HideBubble(float delay, Action onHidden) {
    if (special_guest) special_guest->Destroy();
    GameUtil::StopBreathAction(click_box);
    ClearOrder(delay);
    PauseBleed();
    _mPlayer->RemoveParticles();
    BubbleBase::HideBubble(delay, std::move(onHidden));
}

void GuestBubble::RefreshIcon() {
    ClearOrder(0);
    const Ref<Node> sign = food.at(0);
    sign->SetActive(_mBubbleContentType != BubbleContentType::Food);
    switch (_mBubbleContentType) {
        case BubbleContentType::Food: return ShowOrder();
        case BubbleContentType::Wait:
            GameUtil::SetDynamicSprite(sign, "UI/P001_Chef/UI/p001_UI_Atlas", "Pao_wait");
            return sign->SetLocalScale(1.1f);
        case BubbleContentType::CheckOut:
            GameUtil::SetDynamicSprite(
                sign, "UI/P001_Chef/UI/p001_icon_Atlas",
                fmt::format("icon_Abacus0{}", UpgradeData::instance().GetUpgrageLockLevel("Abacus")));
            return sign->SetLocalScale(1.05f);
    }
}

void GuestBubble::ShowOrder() {
    const Foods& order = _mPlayer->_mFoodList;
    for (size_t i = 0; i < std::min(order.size(), food.size()); ++i) {
        // Goes beside the slot and not into it, because the slot itself is switched off and would
        // hide its children.
        const Ref<Node> icon = CreateFood(order[i], food[i]->Parent(), _mPlayer->IsSpecialFood);
        if (!icon) continue;
        icon->SetLocalPosition(food[i]->LocalPosition());
        icon->SetLocalScale(icon->LocalScale() * IconScale(order[i], order.size()));
        foodObjectsList.push_back(icon->Get<FoodBase>());
    }
}

void GuestBubble::ClearOrder(float delay) {
    // The list is emptied at once while the nodes live on for the delay, so a later refresh
    // neither touches them nor schedules their end twice.
    for (const Ref<FoodBase> view : std::exchange(foodObjectsList, {}))
        GameUtil::DelayCall(delay, {view->node, &Node::Destroy});
}

void GuestBubble::RefreshMaxBleed(int level) {
    if (const GuestConfig* row = GuestConfigByte::Tem(level)) mMaxBleed = static_cast<float>(row->MaxBleed);
}

void GuestBubble::ResetBleed(bool isForce) {
    constexpr float kSecondsApart = 0.25f;
    _mBleed = mMaxBleed;
    for (float delay = 0; Heart & heart : mHearts) {
        const Ref<Node> holder = heart.Holder();
        heart.comeback.Kill();
        heart.Fill(1);
        if (isForce) holder->SetActive(false);
        // A visible heart is only refilled and takes no place in the sequence. Three lost hearts
        // return after 0.25, 0.5 and 0.75 seconds.
        if (holder->IsActiveSelf()) continue;
        delay += kSecondsApart;
        heart.comeback = GameUtil::DelayCall(delay, {holder, [holder] { GameUtil::PlayQActionNew(holder); }});
    }
    mIsHide.assign(mIsHide.size(), false);
    _mPlayer->RemoveParticles();
    bIsBleedToPercent20 = mDoBleedToPercent20Callback = false;
}

void GuestBubble::HideBleed() {
    constexpr float kSecondsApart = 0.1f;
    PauseBleed();
    for (float delay = 0; const Heart& heart : std::views::reverse(mHearts)) {
        const Ref<Node> holder = heart.Holder();
        if (!holder->IsActiveSelf()) continue;
        GameUtil::DelayCall(delay, {holder, [holder] { holder->SetActive(false); }});
        delay += kSecondsApart;
    }
}

void GuestBubble::AddBleed(float seconds) {
    // The 0 below redraws the hearts without using up time. While the countdown is held,
    // RefreshBleed returns early and only the number changes.
    _mBleed += seconds;
    RefreshBleed(0);
}

void GuestBubble::RefreshBleed(float seconds) {
    // Patience that has run out stops here, so the guest is told of it once and not on every
    // frame.
    if (_mBleed <= 0 || _isPuase || !node->IsActive()) return;
    if (GuestManager::IsPauseGame() || GuestManager::IsNewGuide()) return;
    _mBleed -= seconds;
    DrainHearts();

    bIsBleedToPercent20 = IsBleedToLowPercent20();
    // With a maximum of 90, the guest turns angry below 18 seconds. The public flag follows the
    // patience, while the latch lets the event through once until ResetBleed.
    if (bIsBleedToPercent20 && !std::exchange(mDoBleedToPercent20Callback, true)) {
        BleedToPercent20Callback.Raise();
        _mPlayer->PlayAngryParticles();
    }
    if (_mBleed <= 0) _mPlayer->OnBubbleBleed2ZeroCallback();
}

// With 18 seconds to a heart, 40 seconds left give 40 / 18 = 2.22: heart 2 is filled to 0.22 and
// those after it are hidden. One step can empty several hearts, hence the loop.
void GuestBubble::DrainHearts() {
    const int draining = GetHeartIndex(_mBleed);
    mHearts[draining].Fill(_mBleed / perHeartTime - static_cast<float>(draining));
    for (std::size_t lost = draining + 1; lost < mHearts.size(); ++lost) {
        if (mIsHide[lost]) continue;
        mIsHide[lost] = true;
        // Otherwise a return that ResetBleed scheduled could show the lost heart again.
        mHearts[lost].comeback.Kill();
        mHearts[lost].Holder()->SetActive(false);
    }
}

Ref<Node> GuestBubble::CreateFood(FoodTypeName food, Ref<Node> parent, bool isSpecialFood) {
    return GuestManager::CreateFood(food, parent, isSpecialFood);
}

int GuestBubble::GetHeartIndex(float bleed) const {
    // Full patience divides to one past the last heart, as 90 / 18 = 5 with five hearts. The clamp
    // gives heart 4, which DrainHearts then fills to 5 - 4 = 1.
    return std::clamp(static_cast<int>(bleed / perHeartTime), 0, static_cast<int>(mHearts.size()) - 1);
}

}  // namespace lk
