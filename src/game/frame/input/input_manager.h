// Sends the pointer's presses into the 3D scene, to the listener of the collider under it, unless the interface is in
// the way.
#pragma once

#include "engine/render/camera.h"
#include "game/frame/input/custom_event_trigger_listener.h"

namespace lk {

class InputManager : public Component {
public:
    // For the whole run; every page switch turns it on again.
    static inline bool s_IsTouchEnable = true;
    static void SetTouchEnable(bool isEnable) { s_IsTouchEnable = isEnable; }

    void Describe(Fields& f) override;
    void OnUpdate() override;

private:
    void Press(Vec3 point);
    void Hold(Vec3 point);
    void Release(Vec3 point);
    PointerEvent EventAt(Vec3 point) const;

    Ref<Camera> camera;
    // The farthest, in world units, that a click may travel.
    float _mDistanceForClick = 0.3f;

    Ref<CustomEventTriggerListener> mPressed;
    Vec3 mBeginPos, mLastPos;
};

}  // namespace lk
