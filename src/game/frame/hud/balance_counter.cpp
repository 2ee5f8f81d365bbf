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

// The caller may go on before the last of many icons has landed.
float CompletionDelay(int iconCount) { return static_cast<float>(iconCount) * 0.05f + kPopOut + kLinger + kFade; }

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
    if (step < 0 && amount > from) Log::WriteAlways(LogKind::Warning, fmt::format("Overdrawn: {} of {}", amount, from));
    const int to = ClampBalance(from + std::int64_t{step} * amount);
    (currency == Currency::Coin ? GameDataManager::SetCoinNumber : GameDataManager::SetPearlNumber)(to);

    const int iconCount = needAnim ? std::clamp(amount, 0, maxHeartAnimCount) : 0;
    SetNum(iconCount == 0 ? to : from);
    return {from, to, step, iconCount, ++mSerial};
}

void BalanceCounter::Fly(Change change, Vec3 startPos, Vec3 endPos, Action completion) {
    SortingLayer& layer = node->Get<Canvas>()->sorting.layer;
    if (!mRestingLayer) mRestingLayer = std::exchange(layer, SortingLayer::Loading);
    node->SetActive(true);

    for (int arrived = 1; arrived <= change.iconCount; ++arrived) {
        const int shown = arrived < change.iconCount ? change.from + change.step * arrived : change.to;
        const auto count = [=, this] {
            if (change.serial == mSerial) SetNum(shown);
        };
        FlyIcon(arrived - 1, startPos, endPos, {this, count});
    }
    mCompletion = std::move(completion);
    mCompletionTimer = GameUtil::DelayCall(CompletionDelay(change.iconCount), {this, &BalanceCounter::CompletePending},
                                           fmt::format("CommonUI_{}", EnumName(currency)));
}

void BalanceCounter::FlyIcon(int index, Vec3 startPos, Vec3 endPos, Action onArrival) {
    const Ref<Node> copy = GameUtil::Clone(icon, {}, false);
    copy->SetPosition(startPos);
    copy->SetLocalScale(1);
    // A tap on it is meant for what lies below, not for the counter.
    GameUtil::DisableChildRaycastTarget(copy, true);
    const Vec3 scatter{RandomScatter(), RandomScatter(), 0};
    const auto appear = [copy, index] {
        if (index % kIconsPerChime == 0) Common::PlaySoundEffect("Common:008");
        GameUtil::PlayAllParticles(Ex::Show(copy));
    };
    GameUtil::CreateSequence(fmt::format("HeartMoveAnimation{}{}", EnumName(currency), index))
        .Wait(static_cast<float>(index) * kIconInterval)
        .Call({copy, appear})
        .Append(Tweens::Move(copy, startPos + scatter, kPopOut))
        .Wait(kLinger)
        .Append(Tweens::Move(copy, endPos, kDart))
        .Call(std::move(onArrival))
        .Append(Tweens::Fade(copy->Get<Image>(), 0, kFade))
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
