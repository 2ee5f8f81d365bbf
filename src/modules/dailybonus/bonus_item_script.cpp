/*
 * Shows one day's cell and lends its gift to the panel's glow. OnCreate shrinks the cell to
 * nothing and Show pops it up, so a cell stays invisible until Show has run. After that SetState
 * changes its look, and OnClick acts on the state it finds. DoGotEffect moves the gift's node out
 * of the cell, and PutGiftBack must return it before another gift takes its place in the same
 * glow.
 */
#include "modules/dailybonus/bonus_item_script.h"

#include "modules/panels/panel_tools.h"

namespace lk::QORVEL::MODULE::DailyBonus {

LK_COMPONENT(BonusItemScript);

namespace {

constexpr float kFlightSeconds = 0.7f;
constexpr Vec2 kLandingPlace{0, 35};
constexpr Color kDimGlow{0.7f, 0.7f, 0.7f, 0.7f};

}  // namespace

void ShowEffect(Ref<SortLayerHelperScript> effect, SortingLayer layer, int order) {
    effect->node->SetActive(true);
    effect->SetLayerName(std::string(EnumName(layer)));
    effect->SetLayerValue(order);
}

void Breathe(Ref<Node> gift) {
    // Ends an earlier breath and restores full size, so that a repeated call neither stacks loops
    // nor shrinks from a half-breathed scale.
    Tweens::Kill(gift);
    gift->SetLocalScale(1);
    Tweens::Scale(gift, 0.93f, 1).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

void BonusItemScript::Describe(Fields& f) {
    f("blockBg", blockBg);
    f("itemBg", itemBg);
    f("blockBgGlow", blockBgGlow);
    f("item", item);
    f("lightBg", lightBg);
    f("mask", mask);
    f("nameOfDay", nameOfDay);
    f("rightMark", rightMark);
    f("giftFly", giftFly);
    f("giftDay", giftDay);
}

void BonusItemScript::OnCreate() {
    // Keeps the blueprint's own sprites before Highlight can replace them, since SetGotState puts
    // them back.
    mNormal = {blockBg->sprite, itemBg->sprite};
    for (const Ref<Node> part : {node, rightMark, item->node}) part->SetLocalScale(0);
    for (const Ref<Node> part : {lightBg, mask, blockBgGlow}) {
        if (part) part->SetActive(false);
    }
}

Routine BonusItemScript::Show(Day day) {
    mDay = std::move(day);
    mState = mDay.state;
    PanelTools::SetBoldText(nameOfDay, C::GetNameOfDay(mDay.index));
    nameOfDay->color = C::GetNameOfDayColor(mDay.index);
    item->sprite = mDay.gift;
    item->node->SetSize(node->Size() * mDay.fitScale);
    PanelTools::SetClick(node, {this, &BonusItemScript::OnClick});
    if (mState == ItemState::PreGot) {
        blockBgGlow->SetActive(true);
        Highlight();
    }
    co_await NextFrame();

    Tweens::Scale(node, 1, 0.35f).SetEase(Ease::OutBack);
    // Only the gift's growth is awaited; the cell's own, 0.1 seconds longer, finishes alongside
    // what follows.
    co_await Tweens::Scale(item->node, 1, 0.25f).SetEase(Ease::OutCubic);
    co_await NextFrame();
    Breathe(item->node);
    // Reads mState rather than mDay.state, because the cell takes taps from before the first wait
    // and may have been claimed meanwhile.
    if (mState == ItemState::PreGot && lightBg) {
        lightBg->SetActive(true);
        Tweens::RotateBy(lightBg, {0, 0, 360}, 2).SetEase(Ease::Linear).SetLoops(kForever);
    }
    if (mState == ItemState::Got) co_await SetGotState();
    co_await NextFrame();
}

// RefreshDays calls this for every cell after each claim, so it must bear being given the same
// state again. Normal changes nothing but the field.
void BonusItemScript::SetState(ItemState state) {
    mState = state;
    if (state == ItemState::Got) {
        giftDay->node->SetActive(false);
        Start(SetGotState());
    }
    if (state == ItemState::PreGot) Highlight();
}

Routine BonusItemScript::SetGotState() {
    Wear(mNormal);
    mask->SetActive(true);
    co_await Tweens::Scale(rightMark, 1, 0.25f).SetEase(Ease::OutBounce);
}

void BonusItemScript::Highlight() {
    Wear(mDay.highlight);
    mask->SetActive(false);
    rightMark->SetLocalScale(0);
    ShowEffect(giftDay, mDay.layer, Order::kTodaySparkles);
}

void BonusItemScript::Wear(const Look& look) {
    blockBg->sprite = look.blockBg;
    itemBg->sprite = look.itemBg;
}

// A day to claim calls back, a claimed one only hides its sparkles, and any other shakes its gift.
// mState is not changed here: the callback, ClaimDay, does it through RefreshDays before it
// returns.
void BonusItemScript::OnClick() {
    if (mState == ItemState::PreGot) {
        mDay.onClickRightGift();
        if (lightBg) {
            Tweens::Kill(lightBg);
            lightBg->SetActive(false);
        }
        giftDay->node->SetActive(false);
        return;
    }
    if (mState == ItemState::Got) return giftDay->node->SetActive(false);
    // Taps during a shake are dropped, so shakes never add up; the flag clears when the tween is
    // killed.
    if (std::exchange(mShaking, true)) return;
    PanelTools::ShakeScale(item->node, 0.3f, 0.3f, 50).OnKill({this, [this] { mShaking = false; }});
}

Routine BonusItemScript::DoGotEffect(Ref<Graphic> glow, Vec2 bound) {
    // The glow is shared by all days, and the last gift's endless pulse would fight the tints
    // below.
    Tweens::Kill(glow);
    glow->color = {0, 0, 0, 0};
    const Ref<Node> gift = item->node;
    // Keeps the gift where it is on screen, so that the flight starts from its cell.
    gift->SetParent(glow->node, Keep::World);
    const Ref<Canvas> canvas = gift->GetOrAdd<Canvas>();
    // With its own sorting the gift draws at 5, just over its trail at 4, instead of in the cell's
    // order.
    canvas->overrideSorting = true;
    canvas->sorting = {mDay.layer, Order::kGift};
    ShowEffect(giftFly, mDay.layer, Order::kGiftTrail);

    Tweens::Resize(gift, bound, kFlightSeconds).SetEase(Ease::Linear);
    // The resize above takes the same time, so waiting for the move covers both.
    co_await Tweens::AnchoredMove(gift, kLandingPlace, kFlightSeconds).SetEase(Ease::OutExpo);
    Breathe(gift);
    giftFly->node->SetActive(false);
    co_await Tweens::Tint(glow, Color{}, 0.3f);
    // Not awaited, as it never ends: the routine returns with the glow pulsing.
    Tweens::Tint(glow, kDimGlow, 1).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

void BonusItemScript::PutGiftBack(Vec2 bound) {
    item->node->SetParent(itemBg->node);
    item->node->SetLocalPosition({});
    item->node->SetSize(bound);
    // A gift that never flew may have no canvas. One that did goes back to being sorted with its
    // cell.
    if (const auto canvas = item->node->Get<Canvas>()) canvas->overrideSorting = false;
}

}  // namespace lk::QORVEL::MODULE::DailyBonus
