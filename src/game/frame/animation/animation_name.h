// The states of the characters' animators, each named like its clip.
#pragma once

namespace lk {

// clang-format off
enum class AnimationName {
    aniStand, aniAngry01, aniAngry02, aniBill, aniBill01, aniBill02, anidress, anihair, aniAnxious, aniTray, aniSit,
    aniClean, aniIdle, Walk01, aniWalk, aniHappy, aniEat, anideco, Walk02, aniIdle01, aniIdle02, aniHeadShake,
};
// clang-format on

}  // namespace lk
