#include "game/frame/hud/balance_counter.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/util/extensions.h"
#include "game/frame/util/particles.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"

namespace lk {

LK_COMPONENT(BalanceCounter);

namespace {

constexpr std::string_view kGlowName = "addheart";

// One icon's flight, in seconds: it pops out beside its start, lingers, darts to its end and fades.
constexpr float kIconInterval = 0.1f;
constexpr float kPopOut = 0.1875f, kLinger = 0.05f, kDart = 0.2f, kFade = 0.4f;
constexpr int kIconsPerChime = 4;

float RandomScatter() { return static_cast<float>(Random::Range(-50, 50)) / 100; }

int ClampBalance(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, 0, GameDataManager::MAX_HEART));
}

}  // namespace

void BalanceCounter::Describe(Fields& f) {
    f("currency", currency);
    f("icon", icon);
    f("text", text);
}

void BalanceCounter::OnCreate() { SetNum(Balance()); }

void BalanceCounter::Add(int amount, bool needAnim, Vec3 fromPos, Action callback) {
    const Change change = Store(amount, +1, needAnim);
    if (!needAnim) return callback();
    const auto complete = [this, callback] {
        Withdraw();
        GameUtil::Hide(kGlowName, node);
        callback();
    };
    Fly(change, fromPos, icon->Position(), {this, complete});
    GameUtil::PlayAllParticles(GameUtil::Show(kGlowName, node));
}

void BalanceCounter::Sub(int amount, bool needAnim, Vec3 toPos, Action callback) {
    const Change change = Store(amount, -1, needAnim);
    if (!needAnim) return callback();
    const auto complete = [this, callback] {
        callback();
        if (!mCompletion) Withdraw();
    };
    Fly(change, icon->Position(), toPos, {this, complete});
}

void BalanceCounter::SetNum(int number) {
    if (text) text->SetText(std::to_string(ClampBalance(number)));
}

void BalanceCounter::SetShown(bool shown) {
    mShown = shown;
    node->SetActive(shown);
}

void BalanceCounter::SetSortingLayer(SortingLayer layer) {
    (mRestingLayer ? *mRestingLayer : node->Get<Canvas>()->sorting.layer) = layer;
}

int BalanceCounter::Balance() const {
    return currency == Currency::Coin ? GameDataManager::GetCoinNumber() : GameDataManager::GetPearlNumber();
}

BalanceCounter::Change BalanceCounter::Store(int amount, int step, bool needAnim) {
    // Callers deliver what was bought and turn input back on in their completion, so it must never be lost.
    while (needAnim && mCompletion) CompletePending();

    const int from = Balance();
    if (step < 0 && amount > from) ++sOverdrafts;
    const int to = ClampBalance(from + std::int64_t{step} * amount);
    (currency == Currency::Coin ? GameDataManager::SetCoinNumber : GameDataManager::SetPearlNumber)(to);

    // The counter is left as it is: only the flying icons move it on.
    const int iconCount = needAnim ? std::clamp(amount, 0, maxHeartAnimCount) : 0;
    return {from, to, step, iconCount, ++mSerial};
}

void BalanceCounter::Fly(Change change, Vec3 startPos, Vec3 endPos, Action completion) {
    SortingLayer& layer = node->Get<Canvas>()->sorting.layer;
    // Remembered once: a second call would take "Loading" for the layer to go back to, and the counter would stay
    // above the popups for good.
    if (!mRestingLayer) mRestingLayer = std::exchange(layer, SortingLayer::Loading);
    node->SetActive(true);

    // Only the latest call moves the counter: a late icon of an earlier one would leave a balance shown that is not.
    const auto count = [change, this](int arrived) {
        if (change.serial != mSerial) return;
        SetNum(arrived < change.iconCount ? change.from + change.step * arrived : change.to);
    };
    const float delay = HeartMoveAnimation(startPos, endPos, change.iconCount, icon, {this, count},
                                           fmt::format("HeartMoveAnimation{}", EnumName(currency)));
    mCompletion = std::move(completion);
    mCompletionTimer = GameUtil::DelayCall(delay, {this, &BalanceCounter::CompletePending},
                                           fmt::format("CommonUI_{}", EnumName(currency)));
}

// The caller may go on before the last of many icons has landed.
float BalanceCounter::HeartMoveAnimation(Vec3 startPos, Vec3 endPos, int count, Ref<Node> iconObj,
                                         Callback<int> everyMoveCallback, std::string_view name) {
    for (int index = 0; index < count; ++index) FlyIcon(index, startPos, endPos, iconObj, everyMoveCallback, name);
    return static_cast<float>(count) * 0.05f + kPopOut + kLinger + kFade;
}

// The copy goes as it lands: its fade begins and ends with it.
void BalanceCounter::FlyIcon(int index, Vec3 startPos, Vec3 endPos, Ref<Node> iconObj,
                             const Callback<int>& everyMoveCallback, std::string_view name) {
    const Ref<Node> copy = GameUtil::Clone(iconObj, {}, false);
    copy->SetPosition(startPos);
    copy->SetLocalScale(1);
    // A tap on it is meant for what lies below, which the copy would otherwise swallow, or take as a tap on the
    // counter.
    GameUtil::DisableChildRaycastTarget(copy, true);
    const Vec3 scatter{RandomScatter(), RandomScatter(), 0};
    const auto appear = [copy, index] {
        if (index % kIconsPerChime == 0) Common::PlaySoundEffect("Common:008");
        GameUtil::PlayAllParticles(Ex::Show(copy));
    };
    const auto arrive = [copy, index, everyMoveCallback] {
        everyMoveCallback(index + 1);
        if (const Ref<Image> image = copy->Get<Image>()) Tweens::Fade(image, 0, kFade);
    };
    GameUtil::CreateSequence(fmt::format("{}{}", name, index))
        .Wait(static_cast<float>(index) * kIconInterval)
        .Call({copy, appear})
        .Append(Tweens::Move(copy, startPos + scatter, kPopOut))
        .Wait(kLinger)
        .Append(Tweens::Move(copy, endPos, kDart))
        .Call({copy, arrive})
        .OnKill({copy, &Node::Destroy});
}

void BalanceCounter::CompletePending() {
    mCompletionTimer.Kill();
    std::exchange(mCompletion, {})();
}

void BalanceCounter::Withdraw() {
    if (const auto resting = std::exchange(mRestingLayer, std::nullopt)) SetSortingLayer(*resting);
    node->SetActive(mShown);
}

}  // namespace lk
