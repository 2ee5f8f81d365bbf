// On the host object: follows one finger from its press until it lifts, wherever it goes meanwhile.
#pragma once

#include "game/frame/input/drag_info.h"

namespace lk::Ondrel {

class DragManager : public Component {
public:
    static inline Ref<DragManager> Instance;

    // Ignored while another drag is tracked.
    void SetDragInfo(DragInfo info);
    // Ends the tracked drag with its callbacks, or without.
    void EndDragCall();
    void ReleaseDragInfo();

    // The mouse while no finger is down; zero when only other fingers are.
    Vec3 GetMousePosition() const;
    std::optional<Vec3> GetCurTouchPos() const;
    bool JudgeClick(Vec3 upPos) const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::optional<DragInfo> mDragInfo;
    Vec3 mPointDownPos;
    int mLastFrameTouch = 0;
    bool mLastFrameRelease = false;
};

}  // namespace lk::Ondrel
