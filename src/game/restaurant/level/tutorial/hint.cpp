/*
 * Lays out one tutorial step over the screen and reports when it ends. The owner sets mHintStep
 * and the callbacks, then calls Refresh for the box, text and hand together. A tap on the mask
 * that counts, or the timer, ends in DoComplete, which passes the current step to OnClickMask.
 */
#include "game/restaurant/level/tutorial/hint.h"

#include <array>

#include "engine/ui/label.h"
#include "foundation/input/event_trigger_listener.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/util/scene_objects.h"

namespace lk {

LK_COMPONENT(Hint);

Ref<Hint> Hint::Create(Ref<Node> parent) {
    const Ref<Node> overlay = GameUtil::InstantiateDump("UI/P001_Chef/UI/Hint.blueprint", parent);
    if (!overlay) return {};
    overlay->SetActive(false);
    return overlay->Get<Hint>();
}

void Hint::Describe(Fields& f) {
    f("Content", Content);
    f("Mask", Mask);
    f("ClickHint", ClickHint);
    f("RefHand", RefHand);
    f("mHand", mHand);
    f("bar", bar);
    f("bar_s", bar_s);
    f("bar_s2", bar_s2);
    f("bar_s3", bar_s3);
    f("bar_s4", bar_s4);
    f("Text", Text);
    f("Text_s", Text_s);
    f("Text_s2", Text_s2);
    f("Text_s3", Text_s3);
    f("Text_s4", Text_s4);
}

void Hint::OnCreate() {
    EventTriggerListener::Get(Mask)->OnClick.Add(this, [this](Ref<Node>, const PointerEvent& tap) {
        if (!IsClickVailde || IsClickVailde(mHintStep, tap.position)) DoComplete();
    });
    RefHand->SetActive(false);
    for (const Ref<Node> box : {bar, bar_s, bar_s2, bar_s3, bar_s4}) box->SetActive(false);
}

void Hint::Refresh(Vec3 boxPosition, std::string_view textKey, float scale, Vec3 handPosition, bool showHand) {
    node->SetActive(true);
    // Only x and y are taken from the caller: a target at (3, 2, 5) puts the box at (3, 2, 0).
    RefreshPos({Vec2(boxPosition), 0});
    RefreshText(textKey);
    RefreshScale(scale);
    RefreshHandTipPos({Vec2(handPosition), 0});
    showHand ? PlayHandClickAnimation() : HideHandTip();
}

void Hint::RefreshText(std::string_view textKey) {
    const NewGuideConfig* row = NewGuideConfigByte::Tem(textKey);
    const std::array boxes{bar, bar_s, bar_s2, bar_s3, bar_s4};
    const std::array texts{Text, Text_s, Text_s2, Text_s3, Text_s4};
    // txt_type counts from 1, so 3 becomes style 2, which is bar_s2 with Text_s2. A 0 or a 6 would
    // index outside the arrays and returns before a box changes.
    if (!row || row->txt_type < 1 || row->txt_type > std::ssize(boxes)) return;
    const size_t style = row->txt_type - 1;
    for (const Ref<Node> box : boxes) box->SetActive(box == boxes[style]);
    texts[style]->SetText(row->Guide_dialog);
}

void Hint::Hide() {
    HideHandTip();
    node->SetActive(false);
}

void Hint::PlayHandClickAnimation() {
    RefHand->SetActive(true);
    // mHintStep is read each time the hand appears, so a step that is set while the hand taps is
    // the one reported from then on.
    mHand->PlayAniClickAnimation(0, 0, {this, [this](float seconds) { OnShowFingerTipCallback(mHintStep, seconds); }});
}

void Hint::HideHandTip() {
    // A loop left running would go on activating the hand's node and reporting a hand that should
    // be gone.
    mHand->StopPlayClickAnimation();
    RefHand->SetActive(false);
}

void Hint::RefreshHintHand(float degrees, float scale) {
    RefHand->SetRotation(Euler(0, 0, degrees));
    RefHand->SetLocalScale(scale);
}

void Hint::SetClickEnable(bool enable) { EventTriggerListener::Get(Mask)->SetEnabled(enable); }

void Hint::DoComplete() {
    // A tap after nine seconds must not be followed by a second completion at ten. The stop comes
    // before the callback, so a timer that the callback starts for the next step survives.
    mTimer.Stop();
    OnClickMask(mHintStep);
}

void Hint::StartTimer() {
    mTimer.Stop();
    mTimer = After(10, {this, &Hint::DoComplete});
}

}  // namespace lk
