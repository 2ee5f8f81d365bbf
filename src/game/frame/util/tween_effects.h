// Timed calls and the game's stock animations. All are tweens, so they end with the page. An effect on an empty node
// does nothing; one that is started again replaces itself, and works from the size or place that the node had at first.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lk {

class ScrollView;

namespace GameUtil {

enum class Direction { UP, RIGHT, DOWN, LEFT };

Tween DelayCall(float seconds, Action action, std::string id = "");
// Kills the tweens that have this id first.
Tween CreateSequence(std::string id);
// Once in the whole run for each id.
void DoOnceInPlay(Action action, const std::string& id);
// The id of the node's tween with this tag.
std::string TweenId(Ref<Node> node, std::string_view tag);

// The bounces of a tapped node, which they switch on. They answer their length in seconds.
float PlayQAction(Ref<Node> node, float power = 1.2f, float time = 0.4f, bool playSound = true, Action callback = {});
float PlayQActionNew(Ref<Node> node, float power = 1, Action callback = {});

// Endless swelling to `power` times its size and back, `time` seconds each way.
void PlayBreathAction(Ref<Node> node, float power = 1.05f, float time = 1);
// For reward buttons; it sets out from the present size.
void PlayGetFreeBreathAction(Ref<Node> node, float power, float time);
// At an even pace.
void PlayBreathAction4(Ref<Node> node, float power, float time);
// The node keeps the size that it has reached.
void StopBreathAction(Ref<Node> node);

// Endless hovering and wobbling. The node is put back when they are killed.
Tween PlaySuspendAnim(Ref<Node> node, float strength = 1);
void StopSuspendAnim(Ref<Node> node);
void PlayShakeRotateEffect(Ref<Node> node, float duration, float power, int count, float delaytime);
void StopShakeRotateEffect(Ref<Node> node);
void PlayNewDotAnim(Ref<Node> node, float power = 1);
void StopNewDotAnim(Ref<Node> node);

// Answers the seconds that the wiggles take, or -1 when they repeat for ever.
float PlayTipEx(Ref<Node> node, float timeScale, int loopCount, float intervalTime, bool isRepeat, float rotateScale);
void StopTipEx(Ref<Node> node);

// The tag of a speech bubble's tweens, for TweenId.
inline constexpr std::string_view kBubbleTag = "_Bubble";
// Squashes it to nothing and switches it off.
void HideBubble(Ref<Node> node, Vec3 initialScale, Action hideCompleteCallback = {});
void PlayScaleRotateInAction(Ref<Node> node, float delay = 0, Action callback = {});

// Only UP and LEFT slide in, and only RIGHT slides out; the other directions answer an empty tween.
Tween MoveIn(Ref<Node> node, Action callback, Direction direction, float moveInTime, bool playSound = true);
Tween MoveOut(Ref<Node> node, Action callback, Direction direction, float moveOutTime);
// To a horizontal position from 0 to 1.
void MoveScroll(Ref<ScrollView> view, float fValue, float time, float delayTime = 0, Action callback = {});

// After `delay` the whole subtree, pictures included, fades while it rises by `rise` canvas units.
Tween FadeUpwards(Ref<Node> node, float delay, float seconds, float rise);
// Fades the node's label, or else every active label below it. Without any label the callback never runs.
void DoFadeOutTxt(Ref<Node> node, float fadeOutTime, float delayTime, float offsetY = 0, Action callback = {});
inline void DoFadeOutTxtNotUI(Ref<Node> node, float fadeOutTime, float delayTime) {
    DoFadeOutTxt(node, fadeOutTime, delayTime);
}

}  // namespace GameUtil
}  // namespace lk
