/*
 * Plays the floating rewards of one view, mostly by cloning templates and tweening the clones.
 * OnCreate hides the view's children, and each Show method switches on what it needs. Coins,
 * pearls and stars fly as clones that are destroyed on landing, so their templates serve again.
 * The pay lines are no clones: ShowText moves the view's own Text to GameUI and destroys it after
 * its rise. PlayerManager::Instance must exist before Create, ShowText or ShowPearl is called.
 */
#include "game/restaurant/simulation/views/bill.h"

#include <fmt/core.h>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/restaurant/simulation/actors/player_manager.h"

namespace lk {

namespace {

constexpr float kFadeSeconds = 2;
// Also the life of the pay lines, since Text is destroyed when its rise ends. Below kFadeSeconds
// it would cut their fades short.
constexpr float kAmountsSeconds = 3;
constexpr float kAmountsRise = 50;
constexpr int kCoinCount = 5;
// Longer than kCoinSeconds, so a coin lands before the next sets off: coin 0 lands at 0.1 s and
// coin 1 leaves at 0.2 s.
constexpr float kCoinGap = 0.2f;
constexpr float kCoinSeconds = 0.1f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kStarRise = 60;
// To what coins and stars shrink as they land.
constexpr float kLandingScale = 0.2f;

// Interface positions keep the depth at which the room's camera saw them; a canvas has no use for it.
Vec3 Flat(Vec3 position) { return {position.x, position.y, 0}; }

Ref<Node> CopyAt(Ref<Node> original, Vec3 position) {
    const Ref<Node> copy = original->Clone(original->Parent());
    copy->SetPosition(Flat(position));
    return copy;
}

Action Clink(Ref<Node> money) {
    return {money, [money] {
                Common::PlaySoundEffect("Common:008");
                money->Destroy();
            }};
}

}  // namespace

Ref<Bill> Bill::Create() {
    const Ref<Node> view =
        GameUtil::InstantiateDump("UI/P001_Chef/UI/BillTXT.blueprint", PlayerManager::Instance->GameUI);
    return view ? view->Get<Bill>() : nullptr;
}

void Bill::Describe(Fields& f) {
    f("coin", coin);
    f("pearl", pearl);
    f("Text", Text);
    f("billObj", billObj);
    f("dressObj", dressObj);
    f("furnishObj", furnishObj);
    f("pearlObj", pearlObj);
    f("bill_txt", bill_txt);
    f("bill_dress", bill_dress);
    f("bill_furnish", bill_furnish);
    f("bill_pearl", bill_pearl);
    f("special_tip", special_tip);
    f("upgrade_txt", upgrade_txt);
    f("newfood_txt", newfood_txt);
}

void Bill::OnCreate() {
    for (const Ref<Node> child : node->Children()) child->SetActive(false);
}

void Bill::ShowText(Vec3 start, int coins, int dressBonus, int furnishBonus, int pearls) {
    if (!Text) return;
    Text->SetParent(PlayerManager::Instance->GameUI);
    Text->SetLocalScale(1);
    Text->SetActive(true);
    Text->SetPosition(Flat(start));

    struct Line {
        Ref<Node> line;
        Ref<Label> amount;
        int value;
    };
    const Line lines[] = {{furnishObj, bill_furnish, furnishBonus},
                          {pearlObj, bill_pearl, pearls},
                          {dressObj, bill_dress, dressBonus},
                          {billObj, bill_txt, coins}};
    // The places are noted before a line moves, because lines close up over those left out. With
    // furnish 0, pearls 2, dress 0 and coins 30, the pearls take furnish's slot and the coins take
    // the pearls' slot, reading +2 and +30.
    std::vector<Vec3> slots;
    for (const Line& each : lines) slots.push_back(each.line->LocalPosition());

    auto freeSlot = slots.begin();
    for (const auto& [line, label, amount] : lines) {
        line->SetActive(amount > 0);
        if (amount <= 0) continue;
        line->SetLocalPosition(*freeSlot++);
        label->SetText(fmt::format("+{}", amount));
        GameUtil::DoFadeOutTxt(line, kFadeSeconds, 1);
    }
    // Coins and pearls have long landed by then. The view itself stays, and shows its amounts only once.
    Tweens::LocalMoveY(Text, kAmountsRise, kAmountsSeconds).SetRelative().OnComplete({Text, &Node::Destroy});
}

void Bill::ShowCoin(Vec3 start, Vec3 destination) {
    // The clones are all made at once, and each waits in its own sequence. Coin 4 leaves after 0.8
    // s and lands at 0.9 s.
    for (int i = 0; i < kCoinCount; ++i) {
        const Ref<Node> copy = CopyAt(coin, start);
        Tweens::Sequence()
            .Wait(static_cast<float>(i) * kCoinGap)
            .Call({copy, [copy] { copy->SetActive(true); }})
            .Append(Tweens::Scale(copy, kLandingScale, kCoinSeconds))
            .Join(Tweens::Move(copy, Flat(destination), kCoinSeconds))
            .Call(Clink(copy));
    }
}

void Bill::ShowPearl(Vec3 start, Vec3 destination) {
    const Ref<Node> copy = pearl->Clone(PlayerManager::Instance->GameUI);
    copy->SetLocalScale(pearl->LocalScale());
    copy->SetPosition(Flat(start));
    copy->SetActive(true);
    // The pearl grows on its way to the origin of GameUI, its parent, rests there, and shrinks on
    // its way to the destination. It lands after 0.5 + 0.2 + 0.5 = 1.2 s.
    Tweens::Sequence()
        .Append(Tweens::LocalMove(copy, Vec3(0), kFlightSeconds))
        .Join(Tweens::Scale(copy, 3, kFlightSeconds))
        .Wait(0.2f)
        .Append(Tweens::Move(copy, Flat(destination), kFlightSeconds))
        .Join(Tweens::Scale(copy, 1, kFlightSeconds))
        .Call(Clink(copy));
}

// The tip is a copy that stays by the anchor once it has faded.
void Bill::ShowSpecialTip(Ref<Node> anchor) {
    const Ref<Node> tip = special_tip->Clone(anchor->Parent());
    tip->SetLocalScale(special_tip->LocalScale());
    tip->SetPosition(anchor->Position());
    tip->SetActive(true);
    GameUtil::DoFadeOutTxt(tip, kFadeSeconds, 1, 30);
}

void Bill::ShowNote(Ref<Node> note) {
    note->SetActive(true);
    GameUtil::DoFadeOutTxt(note, kFadeSeconds, 2, 50, {node, [this] { node->SetActive(false); }});
}

void Bill::ShowStarTxt(int starNum, int index, Vec3 destination, Action onLanded) {
    Start(AnnounceStar(starNum, index, destination, onLanded));
}

Routine Bill::AnnounceStar(int starNum, int index, Vec3 destination, Action onLanded) {
    // The index staggers the stars: index 0 waits 2 s and index 2 waits 4 s. The rise and the
    // flight then take 1.5 s more before onLanded is called.
    co_await Seconds(static_cast<float>(index + 2));
    // The view needs a child for the star number given: 2 looks for get_star02.
    const Ref<Node> text = node->Find(fmt::format("get_star0{}", starNum));
    text->SetActive(true);
    GameUtil::DoFadeOutTxt(text, kFadeSeconds, 0.5f);
    co_await Tweens::LocalMoveY(text, kStarRise, 1).SetRelative();

    // A copy flies, and lands in the bar.
    const Ref<Node> original = node->Find("star");
    const Ref<Node> star = original->Clone(node);
    star->SetLocalScale(original->LocalScale());
    star->SetPosition(original->Position());
    star->SetActive(true);
    Tweens::Move(star, Flat(destination), kFlightSeconds);
    // Awaiting the scaling alone is enough, because the move runs for the same kFlightSeconds.
    // Were the move longer, the star would be destroyed on its way.
    co_await Tweens::Scale(star, kLandingScale, kFlightSeconds);
    star->Destroy();
    onLanded();
}

LK_COMPONENT(Bill);

}  // namespace lk
