/*
 * Plays clips on two layers and turns them into one pose for the nodes below. OnAnimate advances
 * each layer's time, fires the events passed on the way and handles the end of a clip; whatever
 * changes the pose marks it stale and lists the animator in gChanged. Cut-out clips are then posed
 * at once, while a model waits for ApplyChangedPoses or a direct ApplyPose. Handlers may call Play
 * or destroy the animator in the middle of this, so the code after each of them checks before it
 * goes on.
 */
#include "engine/animation/animator.h"

#include "engine/core/strings.h"
#include "engine/time/time.h"

namespace lk {

LK_COMPONENT(Animator);

namespace {

constexpr std::string_view kLoopSuffix = "Loop";
// So that a clip of a whole number of ticks is not a tick late through rounding.
constexpr double kTolerance = 1e-5;

// Those whose pose may have changed, in the order in which they changed. One that is switched off stays until it has
// been applied.
std::vector<Ref<Animator>> gChanged;

}  // namespace

void Animator::MarkPoseStale() {
    // The flag keeps an animator from being listed again each time its pose changes before it is
    // applied.
    if (!std::exchange(mPoseIsStale, true)) gChanged.emplace_back(this);
}

void Animator::ApplyChangedPoses() {
    // Taken first, since applying a pose may change another.
    for (const Ref<Animator> animator : std::exchange(gChanged, {})) {
        if (!animator) continue;
        // Animators without a model drop off the list here, as OnAnimate has posed them.
        if (animator->model) animator->ApplyPose();
        if (animator->mPoseIsStale) gChanged.push_back(animator);
    }
}

void Animator::Describe(Fields& f) {
    f("model", model);
    f("clips", cutoutClips);
    f("defaultState", defaultState);
    f("idleState", idleState);
    f("holds", holds);
    f("crossFade", crossFade);
    f("speed", speed);
}

void Animator::OnCreate() {
    if (model) mClips = model->clips;
    // Cut-out clips come after the model's, and FindState takes the first match, so a model's clip
    // wins over a cut-out one of the same name.
    for (const auto& [name, clip] : cutoutClips) mClips.push_back(std::make_shared<AnimationClip>(clip.Sampled(name)));
    for (const std::string& state : {defaultState, idleState}) {
        if (!state.empty() && !HasState(state)) Faults::Report(node->name + ": the animator has no state " + state);
    }
    Play(defaultState);
}

void Animator::OnDisable() {
    // Applies when the node went inactive, not when just this component was disabled. The full
    // fade keeps the old pose from blending in when the node comes back.
    if (!node->IsActive() && Play(defaultState)) mLayers[0].fade = 1;
}

std::optional<Animator::Playback> Animator::FindState(std::string_view state) const {
    // "WalkLoop" first looks for a clip of just that name, then for "Walk", which loops because
    // the name found differs from the one asked for.
    for (const std::string_view name : {state, Strings::WithoutSuffix(state, kLoopSuffix)}) {
        const auto clip = std::ranges::find(mClips, name, &AnimationClip::name);
        if (clip != mClips.end()) return Playback{clip->get(), (*clip)->loops || name != state};
    }
    return std::nullopt;
}

bool Animator::HasState(std::string_view state, int layer) const {
    return layer >= 0 && layer < kLayerCount && FindState(state);
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!HasState(state, layer)) return false;
    Layer& playing = mLayers[layer];
    // A state that has not run for a single tick was never seen, so the fade goes on from the one before it.
    if (!playing.now.fresh) {
        playing.before = playing.now;
        // An empty layer counts as fresh, so its first Play skips this and leaves the fade at 1. A
        // fade below 1 therefore means that `before` has a clip, which ApplyPose relies on.
        playing.fade = model && crossFade > 0 ? 0 : 1;
    }
    playing.now = *FindState(state);
    playing.now.time = Clamp01(normalizedTime) * playing.now.clip->length;
    playing.state = state;
    ++playing.plays;
    MarkPoseStale();
    return true;
}

std::string Animator::CurrentState(int layer) const { return mLayers.at(layer).state; }

std::string Animator::CurrentClipName(int layer) const {
    const AnimationClip* clip = mLayers.at(layer).now.clip;
    return clip ? clip->name : "";
}

void Animator::SetLayerWeight(int layer, float weight, float seconds) {
    Layer& changed = mLayers.at(layer);
    changed.aim = Clamp01(weight);
    // Going from 0 to 1 over half a second gives a pace of 2 a second. A pace of 0 means no time
    // was given or the weight is there already, and it is set at once.
    changed.pace = seconds > 0 ? std::abs(changed.aim - changed.weight) / seconds : 0;
    if (changed.pace == 0) changed.weight = changed.aim;
    MarkPoseStale();
}

void Animator::OnAnimate() {
    // A handler called for layer 0 may switch the animator off, and then layer 1 does not advance.
    for (int layer = 0; layer < kLayerCount && IsActiveAndEnabled(); ++layer) Advance(layer);
    // Cut-out pieces may be tapped or switched on, so they must not wait for a picture.
    if (!cutoutClips.empty()) ApplyPose();
}

void Animator::Advance(int index) {
    Layer& layer = mLayers[index];
    if (layer.weight != layer.aim) {
        const float step = layer.pace * Time::kDelta;
        layer.weight = layer.weight < layer.aim ? std::min(layer.aim, layer.weight + step)
                                                : std::max(layer.aim, layer.weight - step);
        MarkPoseStale();
    }
    Playback& now = layer.now;
    if (!now.clip) return;
    const double step = static_cast<double>(speed) / Time::kTicksPerSecond;
    if (layer.fade < 1) {
        layer.fade = std::min(1.0f, layer.fade + Time::kDelta / crossFade);
        // The outgoing clip keeps moving while it fades but fires no events. Its time may pass its
        // length: ClipTime wraps a loop, and Sample holds the last key otherwise.
        layer.before.time += step;
        MarkPoseStale();
    }
    // Comes after the fade, which must still finish when the new clip is shorter than it.
    if (now.ended) return;

    MarkPoseStale();
    const double from = now.time, length = now.clip->length;
    const bool fresh = std::exchange(now.fresh, false);
    now.time += step;
    const bool atEnd = now.time + kTolerance >= length;
    if (atEnd) {
        now.ended = !now.loops;
        // A time of 0.499999 in a clip of 0.5 s counts as the end. Without the max, fmod would
        // leave it there, and the next tick would end the lap again.
        now.time = now.loops && length > 0 ? std::fmod(std::max(now.time, length), length) : length;
    }
    // On a first tick from 0, the lower bound of -0.00002 lets in an event at 0, which FireEvents
    // tests as -0.00001. Later ticks start at `from` itself, so that no event fires twice.
    if (!FireEvents(layer, fresh ? from - 2 * kTolerance : from, atEnd ? length : now.time) || !atEnd) return;

    const int plays = layer.plays;
    const std::string name = now.clip->name;
    if (layer.weight > 0 && !layer.isSilent) OnComplete.Raise(name);
    // If the handler has started another state, going on would fire events for the wrong clip or
    // replace that state with the idle one.
    if (layer.plays != plays || !IsAlive()) return;
    if (now.loops) {
        // The rest of the tick belongs to the new lap; starting from -1 takes in events at 0.
        FireEvents(layer, -1, now.time);
    } else if (index == 0 && std::ranges::find(holds, name) == holds.end()) {
        Play(idleState);
    }
}

// Those after `from`, up to and including `to`. False when a handler has started something else, or destroyed this.
bool Animator::FireEvents(const Layer& layer, double from, double to) {
    const int plays = layer.plays;
    const std::vector<AnimationEvent>& events = layer.now.clip->events;
    // Goes by index and reads the size anew, since a handler may add events to the clip and move
    // the vector's storage. The message is copied for the same reason.
    for (size_t i = 0; i < events.size() && layer.weight > 0 && !layer.isSilent; ++i) {
        const double time = events[i].time - kTolerance;
        if (time <= from || time > to) continue;
        node->Send(std::string(events[i].message));
        if (layer.plays != plays || !IsAlive()) return false;
    }
    return true;
}

float Animator::Playback::ClipTime() const {
    return static_cast<float>(loops && clip->length > 0 ? std::fmod(time, clip->length) : time);
}

void Animator::ApplyPose() {
    // The flag is cleared only if the animator is enabled; otherwise the pose stays stale until it
    // can be applied.
    if (!IsActiveAndEnabled() || !std::exchange(mPoseIsStale, false)) return;
    if (!std::exchange(mIsBound, true)) {
        // Binding waits for the first pose, so the rest values are those that the nodes have at
        // that moment.
        for (const Asset<AnimationClip>& clip : mClips) mPose.Bind(*node, *clip);
    }
    mPose.Reset();
    for (const Layer& layer : mLayers) {
        if (!layer.now.clip || layer.weight <= 0) continue;
        if (layer.fade >= 1) {
            mPose.Mix(*layer.now.clip, layer.now.ClipTime(), layer.weight);
            continue;
        }
        // Both poses start from the layers below. The new one is mixed fully and then moved back
        // towards the old by what is left of the fade: at 0.25, three quarters of the way.
        Pose before = mPose;
        before.Mix(*layer.before.clip, layer.before.ClipTime(), layer.weight);
        mPose.Mix(*layer.now.clip, layer.now.ClipTime(), layer.weight);
        mPose.Mix(before.Values(), 1 - layer.fade);
    }
    mPose.Apply();
}

}  // namespace lk
